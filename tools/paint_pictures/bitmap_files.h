#pragma once

#include <QImage>
#include <QString>

// Writes a bitmap file of 32-bit pixels (blue, green, red and alpha bytes:
// the layout of Qt's ARGB32 and RGB32 images in memory) with its rows
// stored top to bottom (a negative height), uncompressed, so that the
// program can show it straight from its resources without decoding or
// converting it. An opaque picture has no alpha mask and 0xFF in each
// pixel's fourth byte.
bool writeTopDownBmpFile(const QString& path, const QImage& image);
