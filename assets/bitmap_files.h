#pragma once

#include <QImage>
#include <QList>
#include <QString>

// Writes an icon file holding each image as a 16-colour (4 bits a pixel)
// bitmap with its transparency mask. Qt's own icon writer stores one image
// only, and always at 32 bits a pixel. Every image must be indexed with at
// most 16 colours; a colour with alpha 0 marks a transparent pixel.
bool writeIcoFile(const QString &path, const QList<QImage> &images);

// Writes a 24-bit bitmap file with its rows stored top to bottom (a negative
// height), uncompressed, so that the program can show it straight from its
// resources without decoding it.
bool writeTopDownBmpFile(const QString &path, const QImage &image);
