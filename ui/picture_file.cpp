#include "ui/picture_file.h"

#include <QResource>

namespace vantrel::ui {

namespace {

// Reads a little-endian field of a bitmap file header.
qint64 field(const uchar* data, int offset, int bytes)
{
    quint32 value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = value << 8 | data[offset + i];
    return bytes == 4 ? qint64(qint32(value)) : qint64(value);
}

} // namespace

QImage loadPicture(const QString& resource)
{
    const QResource file(resource);
    const uchar* data = file.data();
    const qint64 size = file.size();
    constexpr int kV4HeaderSize = 108;
    constexpr qint64 kBitFields = 3;
    if (file.isValid() && file.compressionAlgorithm() == QResource::NoCompression && size > 14 + kV4HeaderSize
        && data[0] == 'B' && data[1] == 'M' && field(data, 14, 4) >= kV4HeaderSize && field(data, 26, 2) == 1
        && field(data, 28, 2) == 32 && field(data, 30, 4) == kBitFields && field(data, 22, 4) < 0
        && quint32(field(data, 54, 4)) == 0x00FF0000 && quint32(field(data, 58, 4)) == 0x0000FF00
        && quint32(field(data, 62, 4)) == 0x000000FF) {
        const qint64 offset = field(data, 10, 4);
        const int width = int(field(data, 18, 4));
        const int height = int(-field(data, 22, 4));
        const bool hasAlpha = quint32(field(data, 66, 4)) == 0xFF000000;
        const qsizetype rowBytes = qsizetype(width) * 4;
        // The pixels lie in memory as Qt's own 32-bit formats hold them; an
        // opaque picture carries 0xFF in each fourth byte, as RGB32 wants.
        if (width > 0 && offset + rowBytes * height <= size)
            return QImage(data + offset, width, height, rowBytes,
                          hasAlpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    }
    return QImage(resource);
}

} // namespace vantrel::ui
