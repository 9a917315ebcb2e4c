#pragma once

// Small helpers shared by the core tests: views of test data and failure names
// for the expected-failure columns ("" when the operation must succeed).

#include <QByteArray>
#include <QByteArrayList>
#include <QString>
#include <QTest>

#include <array>
#include <cstddef>
#include <string_view>

#include "core/numeric_text.h"

namespace vantrel::core::test {

inline std::string_view View(const QByteArray& bytes)
{
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

// The seven texts of a load table row, in item order. The row must hold seven.
inline std::array<std::string_view, 7> Seven(const QByteArrayList& texts)
{
    std::array<std::string_view, 7> views{};
    for (std::size_t i = 0; i < views.size() && i < static_cast<std::size_t>(texts.size()); ++i) {
        views[i] = View(texts[static_cast<qsizetype>(i)]);
    }
    return views;
}

template <class T>
QString FailureOf(const Outcome<T>& outcome)
{
    if (outcome)
        return {};
    switch (outcome.error()) {
    case Failure::NotANumber: return QStringLiteral("NotANumber");
    case Failure::Overflow: return QStringLiteral("Overflow");
    case Failure::DivisionByZero: return QStringLiteral("DivisionByZero");
    }
    return QStringLiteral("unknown failure");
}

inline QByteArray Repeat(char c, int count)
{
    return QByteArray(count, c);
}

} // namespace vantrel::core::test

// QCOMPARE compares floating-point values fuzzily; these results must be exact.
#define VANTREL_COMPARE_EXACT(actual, expected)                                                                        \
    QVERIFY2((actual) == (expected), qPrintable(QStringLiteral("got %1, expected %2")                                  \
                                                    .arg(static_cast<double>(actual), 0, 'g', 17)                      \
                                                    .arg(static_cast<double>(expected), 0, 'g', 17)))
