/*
 * Builds a whole bitmap file in memory and then writes it in one call. A buffer of zeroed headers
 * is filled field by field through the `put` lambda, then every pixel is appended. Field offsets,
 * widths and values come from vantrel::bitmap. `put` and appendU32 both store the least
 * significant byte first.
 */
#include "bitmap_files.h"

#include <QByteArray>
#include <QFile>

#include <cstdint>

#include "ui/desktop/bitmap_header.h"

namespace {

// Least significant byte first, so a QRgb 0xAARRGGBB lands in the file as blue, green, red, alpha.
void appendU32(QByteArray& out, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out.append(char(value >> (8 * i) & 0xFF));
}

} // namespace

bool writeTopDownBmpFile(const QString& path, const QImage& image)
{
    using namespace vantrel::bitmap;
    const bool hasAlpha = image.hasAlphaChannel();
    // Non-premultiplied, as a bitmap file holds it; each pixel in memory is
    // blue, green, red, then alpha (0xFF where the picture is opaque).
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    // Four bytes a pixel and no row padding, because every 32-bit row is already a multiple of
    // four bytes; a 3 x 2 picture gives 24.
    const std::uint32_t pixelBytes = std::uint32_t(argb.width()) * 4 * std::uint32_t(argb.height());
    QByteArray out(kHeadersSize, '\0'); // the fields not set stay 0: no palette, no gamma
    const auto put = [&out](Field field, std::uint32_t value) {
        for (int i = 0; i < field.bytes; ++i)
            out[field.offset + i] = char(value >> (8 * i) & 0xFF);
    };
    put(kSignature, kSignatureValue);
    put(kFileSize, kHeadersSize + pixelBytes);
    put(kPixelsOffset, kHeadersSize);
    put(kInfoHeaderSize, kV4HeaderSize);
    put(kWidth, std::uint32_t(argb.width()));
    // Negating before the cast stores the two's-complement value (height 2 becomes 0xFFFFFFFE),
    // which marks the rows as top to bottom, matching the loop below that appends row 0 first.
    put(kHeight, std::uint32_t(-argb.height()));
    put(kPlanes, 1);
    put(kBitsPerPixel, 32);
    put(kCompression, kBitFields);
    put(kPixelsSize, pixelBytes);
    put(kHorizontalDensity, kDotsPerMetreAt96Dpi);
    put(kVerticalDensity, kDotsPerMetreAt96Dpi);
    put(kRedMask, kRedBits);
    put(kGreenMask, kGreenBits);
    put(kBlueMask, kBlueBits);
    put(kAlphaMask, hasAlpha ? kAlphaBits : 0);
    put(kColourSpace, kSRgb);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            appendU32(out, hasAlpha ? row[x] : (row[x] | 0xFF000000));
    }
    QFile file(path);
    // Succeeds only when the file opens and every byte of the buffer is written.
    return file.open(QIODevice::WriteOnly) && file.write(out) == out.size();
}
