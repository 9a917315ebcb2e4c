#pragma once

#include <QImage>
#include <QString>

namespace vantrel::ui {

// A picture from the program's resources. An uncompressed top-down bitmap
// of 32-bit pixels in Qt's own byte order is used in place, with no decoding
// or conversion; any other picture is read.
QImage loadPicture(const QString& resource);

} // namespace vantrel::ui
