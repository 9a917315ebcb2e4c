#pragma once

#include <QString>

#include <span>
#include <string_view>

#include "core/numeric_text.h"

namespace vantrel::ui {
class Window;
}

namespace vantrel::ui::screens {

// An input that a text carried over from the previous screen can leave
// unreadable: its label, what it holds and the caption of its bar.
struct CarriedInput {
    std::string_view label;
    QString what;
    QString barCaption;
};

// After a failed calculation: the result label returns to its initial text
// (nothing shown) and a message box says what is wrong and how to fix it.
void showCalculationFailure(Window& window, std::string_view resultLabel, const QString& calculation,
                            core::Failure failure, std::span<const CarriedInput> carried);

} // namespace vantrel::ui::screens
