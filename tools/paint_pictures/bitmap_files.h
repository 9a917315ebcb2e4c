#pragma once

#include <QImage>
#include <QList>
#include <QString>

// Writes an icon file holding each image as a 16-colour (4 bits a pixel)
// bitmap with its transparency mask. Qt's own icon writer stores one image
// only, and always at 32 bits a pixel. Every image must be indexed with at
// most 16 colours; a colour with alpha 0 marks a transparent pixel.
bool writeIcoFile(const QString& path, const QList<QImage>& images);

// Writes a bitmap file of 32-bit pixels (blue, green, red and alpha bytes:
// the layout of Qt's ARGB32 and RGB32 images in memory) with its rows
// stored top to bottom (a negative height), uncompressed, so that the
// program can show it straight from its resources without decoding or
// converting it. An opaque picture has no alpha mask and 0xFF in each
// pixel's fourth byte.
bool writeTopDownBmpFile(const QString& path, const QImage& image);
