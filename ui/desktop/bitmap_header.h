#pragma once

// The one layout of bitmap file the program shows straight from its
// resources and the picture tool writes: a file header and a version 4 info
// header, little-endian, then 32-bit pixels in the byte order of Qt's own
// images (blue, green, red, alpha), rows top to bottom. Only the standard
// library, so that the tool shares it without the program.

#include <cstdint>

namespace vantrel::bitmap {

// A little-endian field: where it starts in the file and how many bytes it takes.
struct Field {
    int offset;
    int bytes;
};

inline constexpr int kFileHeaderSize = 14;
inline constexpr int kV4HeaderSize = 108;
inline constexpr int kHeadersSize = kFileHeaderSize + kV4HeaderSize;

// The file header.
inline constexpr Field kSignature{0, 2}; // "BM"
inline constexpr Field kFileSize{2, 4};
inline constexpr Field kPixelsOffset{10, 4};
// The info header.
inline constexpr Field kInfoHeaderSize{14, 4};
inline constexpr Field kWidth{18, 4};
inline constexpr Field kHeight{22, 4}; // negative: the first row is the top one
inline constexpr Field kPlanes{26, 2};
inline constexpr Field kBitsPerPixel{28, 2};
inline constexpr Field kCompression{30, 4};
inline constexpr Field kPixelsSize{34, 4};
inline constexpr Field kHorizontalDensity{38, 4}; // dots a metre
inline constexpr Field kVerticalDensity{42, 4};
inline constexpr Field kRedMask{54, 4};
inline constexpr Field kGreenMask{58, 4};
inline constexpr Field kBlueMask{62, 4};
inline constexpr Field kAlphaMask{66, 4}; // 0 for an opaque picture
inline constexpr Field kColourSpace{70, 4};

inline constexpr std::uint32_t kSignatureValue = 'B' | 'M' << 8;
inline constexpr std::uint32_t kBitFields = 3; // compression: the masks say where each colour is
inline constexpr std::uint32_t kRedBits = 0x00FF0000;
inline constexpr std::uint32_t kGreenBits = 0x0000FF00;
inline constexpr std::uint32_t kBlueBits = 0x000000FF;
inline constexpr std::uint32_t kAlphaBits = 0xFF000000;
inline constexpr std::uint32_t kSRgb = 0x73524742; // 'sRGB'
inline constexpr std::uint32_t kDotsPerMetreAt96Dpi = 3780;

} // namespace vantrel::bitmap
