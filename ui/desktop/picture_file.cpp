#include "ui/desktop/picture_file.h"

#include <QResource>

#include "ui/desktop/bitmap_header.h"

namespace vantrel::ui {

namespace {

// Reads a little-endian field of a bitmap file's headers; a four-byte one
// as signed, as the height is.
qint64 read(const uchar* data, bitmap::Field field)
{
    quint32 value = 0;
    for (int i = field.bytes - 1; i >= 0; --i)
        value = value << 8 | data[field.offset + i];
    return field.bytes == 4 ? qint64(qint32(value)) : qint64(value);
}

quint32 readBits(const uchar* data, bitmap::Field field)
{
    return quint32(read(data, field));
}

} // namespace

QImage loadPicture(const QString& resource)
{
    using namespace bitmap;
    const QResource file(resource);
    const uchar* data = file.data();
    const qint64 size = file.size();
    if (file.isValid() && file.compressionAlgorithm() == QResource::NoCompression && size > kHeadersSize
        && read(data, kSignature) == kSignatureValue && read(data, kInfoHeaderSize) >= kV4HeaderSize
        && read(data, kPlanes) == 1 && read(data, kBitsPerPixel) == 32 && read(data, kCompression) == kBitFields
        && read(data, kHeight) < 0 && readBits(data, kRedMask) == kRedBits && readBits(data, kGreenMask) == kGreenBits
        && readBits(data, kBlueMask) == kBlueBits) {
        const qint64 offset = read(data, kPixelsOffset);
        const int width = int(read(data, kWidth));
        const int height = int(-read(data, kHeight));
        const bool hasAlpha = readBits(data, kAlphaMask) == kAlphaBits;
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
