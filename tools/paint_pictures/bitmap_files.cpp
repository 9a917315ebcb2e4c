#include "bitmap_files.h"

#include <QByteArray>
#include <QFile>

#include <cstdint>

namespace {

constexpr int kBitsPerPixel = 4;
constexpr int kPaletteSize = 16;
constexpr int kDirectoryEntrySize = 16;
constexpr int kInfoHeaderSize = 40;

void appendU8(QByteArray& out, int value)
{
    out.append(char(value & 0xFF));
}

void appendU16(QByteArray& out, int value)
{
    appendU8(out, value);
    appendU8(out, value >> 8);
}

void appendU32(QByteArray& out, std::uint32_t value)
{
    appendU16(out, int(value & 0xFFFF));
    appendU16(out, int(value >> 16));
}

// Bitmap rows are padded to whole 32-bit words.
int paddedRowBytes(int width, int bitsPerPixel)
{
    return (width * bitsPerPixel + 31) / 32 * 4;
}

bool isTransparent(const QImage& image, int x, int y)
{
    return qAlpha(image.color(image.pixelIndex(x, y))) == 0;
}

void appendPalette(QByteArray& out, const QImage& image)
{
    for (int i = 0; i < kPaletteSize; ++i) {
        // A transparent pixel is masked out and drawn with black, which leaves the screen as it was.
        const QRgb colour = i < image.colorCount() && qAlpha(image.color(i)) != 0 ? image.color(i) : 0;
        appendU8(out, qBlue(colour));
        appendU8(out, qGreen(colour));
        appendU8(out, qRed(colour));
        appendU8(out, 0);
    }
}

int blackIndex(const QImage& image)
{
    for (int i = 0; i < image.colorCount(); ++i) {
        if (qAlpha(image.color(i)) == 0 || (image.color(i) & 0xFFFFFF) == 0)
            return i;
    }
    return image.colorCount() < kPaletteSize ? image.colorCount() : 0;
}

// Colour indices, two pixels a byte, bottom row first.
void appendColourBits(QByteArray& out, const QImage& image)
{
    const int black = blackIndex(image);
    const int rowBytes = paddedRowBytes(image.width(), kBitsPerPixel);
    for (int y = image.height() - 1; y >= 0; --y) {
        QByteArray row(rowBytes, '\0');
        for (int x = 0; x < image.width(); ++x) {
            const int index = isTransparent(image, x, y) ? black : image.pixelIndex(x, y);
            row[x / 2] = char(row[x / 2] | (x % 2 == 0 ? index << 4 : index));
        }
        out.append(row);
    }
}

// One bit a pixel, set where the pixel is transparent, bottom row first.
void appendMaskBits(QByteArray& out, const QImage& image)
{
    const int rowBytes = paddedRowBytes(image.width(), 1);
    for (int y = image.height() - 1; y >= 0; --y) {
        QByteArray row(rowBytes, '\0');
        for (int x = 0; x < image.width(); ++x) {
            if (isTransparent(image, x, y))
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        }
        out.append(row);
    }
}

QByteArray bitmapOf(const QImage& image)
{
    const int colourBytes = paddedRowBytes(image.width(), kBitsPerPixel) * image.height();
    const int maskBytes = paddedRowBytes(image.width(), 1) * image.height();
    QByteArray out;
    appendU32(out, kInfoHeaderSize);
    appendU32(out, std::uint32_t(image.width()));
    appendU32(out, std::uint32_t(image.height() * 2)); // colour bits and mask stacked
    appendU16(out, 1);
    appendU16(out, kBitsPerPixel);
    appendU32(out, 0); // uncompressed
    appendU32(out, std::uint32_t(colourBytes + maskBytes));
    appendU32(out, 0);
    appendU32(out, 0);
    appendU32(out, kPaletteSize);
    appendU32(out, 0);
    appendPalette(out, image);
    appendColourBits(out, image);
    appendMaskBits(out, image);
    return out;
}

bool isWritable(const QImage& image)
{
    return image.format() == QImage::Format_Indexed8 && image.colorCount() <= kPaletteSize && image.width() > 0
           && image.width() <= 255 && image.height() > 0 && image.height() <= 255;
}

} // namespace

bool writeIcoFile(const QString& path, const QList<QImage>& images)
{
    QList<QByteArray> bitmaps;
    for (const QImage& image : images) {
        if (!isWritable(image))
            return false;
        bitmaps.append(bitmapOf(image));
    }
    QByteArray file;
    appendU16(file, 0);
    appendU16(file, 1); // an icon, not a cursor
    appendU16(file, int(images.size()));
    std::uint32_t offset = 6 + kDirectoryEntrySize * std::uint32_t(images.size());
    for (qsizetype i = 0; i < images.size(); ++i) {
        appendU8(file, images[i].width());
        appendU8(file, images[i].height());
        appendU8(file, kPaletteSize);
        appendU8(file, 0);
        appendU16(file, 1);
        appendU16(file, kBitsPerPixel);
        appendU32(file, std::uint32_t(bitmaps[i].size()));
        appendU32(file, offset);
        offset += std::uint32_t(bitmaps[i].size());
    }
    for (const QByteArray& bitmap : bitmaps)
        file.append(bitmap);
    QFile out(path);
    return out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(file) == file.size();
}

bool writeTopDownBmpFile(const QString& path, const QImage& image)
{
    constexpr int kFileHeaderSize = 14;
    constexpr int kV4HeaderSize = 108;
    constexpr std::uint32_t kSRgb = 0x73524742; // 'sRGB'
    const bool hasAlpha = image.hasAlphaChannel();
    // Non-premultiplied, as a bitmap file holds it; each pixel in memory is
    // blue, green, red, then alpha (0xFF where the picture is opaque).
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    const std::uint32_t pixelBytes = std::uint32_t(argb.width()) * 4 * std::uint32_t(argb.height());
    QByteArray out;
    out.append("BM");
    appendU32(out, kFileHeaderSize + kV4HeaderSize + pixelBytes);
    appendU32(out, 0);
    appendU32(out, kFileHeaderSize + kV4HeaderSize);
    appendU32(out, kV4HeaderSize);
    appendU32(out, std::uint32_t(argb.width()));
    appendU32(out, std::uint32_t(-argb.height())); // negative: the first row is the top one
    appendU16(out, 1);
    appendU16(out, 32);
    appendU32(out, 3); // bit fields: the masks below
    appendU32(out, pixelBytes);
    appendU32(out, 3780); // 96 dots an inch, in dots a metre
    appendU32(out, 3780);
    appendU32(out, 0);
    appendU32(out, 0);
    appendU32(out, 0x00FF0000);                // red
    appendU32(out, 0x0000FF00);                // green
    appendU32(out, 0x000000FF);                // blue
    appendU32(out, hasAlpha ? 0xFF000000 : 0); // alpha, or none
    appendU32(out, kSRgb);
    for (int i = 0; i < 9 + 3; ++i) // end points and gammas, unused with sRGB
        appendU32(out, 0);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            appendU32(out, hasAlpha ? row[x] : (row[x] | 0xFF000000));
    }
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(out) == out.size();
}
