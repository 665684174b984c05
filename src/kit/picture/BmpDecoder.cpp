/*
 * Turns the bytes of a BMP file into a Surface whose pixels hold red in bits 16 to 23, green in 8
 * to 15 and blue in 0 to 7. readHeader takes apart the file header and the picture header,
 * sizeAccepted bounds the sides, and decode checks bit depth, compression, palette and pixel span
 * against the buffer's size before it reads any pixel. load reads the file in two steps, so that a
 * picture too large is refused from its headers alone. The result goes into out only when the
 * whole decode succeeds.
 */
#include "kit/picture/BmpDecoder.h"

#include <cstring>
#include <vector>

#include "kit/files/FileBytes.h"
#include "kit/files/FileRead.h"

namespace kit {

namespace {

// The file header: "BM", then at offset 10 the offset of the pixel data; the picture header
// follows it.
constexpr std::size_t kFileHeaderBytes = 14;
// Compression values from the picture header: 0 means plain pixels, 3 means 32-bit pixels read
// through the colour masks.
constexpr std::uint32_t kRgb = 0;
constexpr std::uint32_t kBitFields = 3;

// Little-endian reads from a span whose bounds are checked by the caller.
std::uint16_t u16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
std::uint32_t u32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
// The same four bytes taken as signed, so that a negative height, which marks a top-down picture,
// reads as negative.
std::int32_t i32(const std::uint8_t* p) { return static_cast<std::int32_t>(u32(p)); }

// Packs 8-bit channels into one pixel, red highest: rgb(0x12, 0x34, 0x56) is 0x123456.
std::uint32_t rgb(std::uint32_t r, std::uint32_t g, std::uint32_t b) { return (r << 16) | (g << 8) | b; }

// One colour channel described by a bit mask, widened or narrowed to 8 bits.
struct Channel {
    std::uint32_t mask = 0;
    // shift is the position of the mask's lowest set bit, and bits counts the set bits from there;
    // mask 0x0000FF00 gives shift 8 and bits 8.
    int shift = 0;
    int bits = 0;

    explicit Channel(std::uint32_t m) : mask(m) {
        // A zero mask leaves bits at 0, so read gives 0 for that channel, and the loop below never
        // searches for a set bit that is not there.
        if (mask == 0) {
            return;
        }
        while (((mask >> shift) & 1u) == 0) {
            ++shift;
        }
        // The bound keeps shift + bits below 32; for mask 0xFF000000 the count stops at 8, with
        // shift 24.
        while (bits < 32 - shift && ((mask >> (shift + bits)) & 1u) != 0) {
            ++bits;
        }
    }
    std::uint32_t read(std::uint32_t pixel) const {
        if (bits == 0) {
            return 0;
        }
        std::uint32_t value = (pixel & mask) >> shift;
        // A wider channel keeps its top 8 bits: a 10-bit value of 1023 becomes 255.
        if (bits >= 8) {
            return value >> (bits - 8);
        }
        // A narrower channel is scaled so that its largest value becomes 255: in 5 bits, 31 gives
        // 255 and 16 gives 16 * 255 / 31 = 131.
        return value * 255u / ((1u << bits) - 1u);
    }
};

// What the headers at the start of a file say about its picture.
struct Header {
    std::uint32_t pixelOffset = 0;
    std::int64_t width = 0;
    std::int64_t height = 0;
    int bitsPerPixel = 0;
    std::uint32_t compression = kRgb;
    std::uint32_t paletteUsed = 0;
    // Palette entries take 4 bytes (blue, green, red, unused) after a header of 40 bytes or more,
    // and 3 bytes after the 12-byte header.
    std::size_t paletteEntryBytes = 4;
    // Where the palette starts: just after the picture header, or 12 bytes further on when the
    // colour masks follow a 40-byte header.
    std::size_t paletteOffset = 0;
    // The masks of a plain 32-bit pixel, with blue in the lowest byte; only bit-field compression
    // replaces them.
    std::uint32_t masks[3] = {0x00FF0000u, 0x0000FF00u, 0x000000FFu};
    bool topDown = false;
};

// Reads the file header, the picture header and the colour masks after a
// short one; false with the reason in error when they are cut short or
// unknown.
bool readHeader(const std::uint8_t* data, std::size_t size, Header& header, std::string& error) {
    // At least 14 + 4 bytes are needed to read the picture header's size word at offset 14.
    if (size < kFileHeaderBytes + 4 || data[0] != 'B' || data[1] != 'M') {
        error = "not a BMP file";
        return false;
    }
    header.pixelOffset = u32(data + 10);
    std::uint32_t headerSize = u32(data + kFileHeaderBytes);
    // Size 12 is the header with 16-bit sides; any size from 40 up is read with the 40-byte
    // layout, and its further fields are passed over.
    if (headerSize != 12 && headerSize < 40) {
        error = "unknown BMP header size " + std::to_string(headerSize);
        return false;
    }
    // The earlier check keeps this subtraction from wrapping. With the whole stated header
    // present, every field read below lies inside the buffer.
    if (headerSize > size - kFileHeaderBytes) {
        error = "truncated header";
        return false;
    }
    const std::uint8_t* h = data + kFileHeaderBytes;
    header.paletteOffset = kFileHeaderBytes + headerSize;
    if (headerSize == 12) {
        header.width = u16(h + 4);
        header.height = u16(h + 6);
        header.bitsPerPixel = u16(h + 10);
        header.paletteEntryBytes = 3;
    } else {
        header.width = i32(h + 4);
        header.height = i32(h + 8);
        header.bitsPerPixel = u16(h + 14);
        header.compression = u32(h + 16);
        header.paletteUsed = u32(h + 32);
        // The masks lie inside a header of 52 bytes or more, and otherwise in the 12 bytes after a
        // 40-byte header, ahead of any palette.
        if (header.compression == kBitFields) {
            if (headerSize >= 52) {
                header.masks[0] = u32(h + 40);
                header.masks[1] = u32(h + 44);
                header.masks[2] = u32(h + 48);
            } else {
                if (header.paletteOffset + 12 > size) {
                    error = "truncated colour masks";
                    return false;
                }
                header.masks[0] = u32(data + header.paletteOffset);
                header.masks[1] = u32(data + header.paletteOffset + 4);
                header.masks[2] = u32(data + header.paletteOffset + 8);
                header.paletteOffset += 12;
            }
        }
    }
    // Held in 64 bits, even the least 32-bit height negates without overflow.
    if (header.height < 0) {
        header.topDown = true;
        header.height = -header.height;
    }
    return true;
}

// Whether the picture the header describes has a size this decoder takes
// (checked before anything is multiplied by it); false with the reason in
// error.
bool sizeAccepted(const Header& header, std::string& error) {
    // Both sides are checked here, before anything is multiplied by them.
    if (header.width <= 0 || header.height <= 0) {
        error = "empty or negative picture size";
        return false;
    }
    if (header.width > BmpDecoder::kMaxSide || header.height > BmpDecoder::kMaxSide) {
        error = "picture of " + std::to_string(header.width) + " x " + std::to_string(header.height) +
                " pixels, larger than " + std::to_string(BmpDecoder::kMaxSide) + " x " +
                std::to_string(BmpDecoder::kMaxSide);
        return false;
    }
    return true;
}

}  // namespace

bool BmpDecoder::decode(const std::uint8_t* data, std::size_t size, Surface& out, std::string& error) {
    Header header;
    if (!readHeader(data, size, header, error) || !sizeAccepted(header, error)) {
        return false;
    }
    const std::int64_t width = header.width;
    const std::int64_t height = header.height;
    const int bitsPerPixel = header.bitsPerPixel;
    const std::uint32_t compression = header.compression;
    // Only 8-bit palette pictures and 24-bit and 32-bit pixels are decoded.
    if (bitsPerPixel != 8 && bitsPerPixel != 24 && bitsPerPixel != 32) {
        error = "unsupported bit depth " + std::to_string(bitsPerPixel);
        return false;
    }
    // Bit fields are taken only with 32-bit pixels.
    bool compressionOk = compression == kRgb || (compression == kBitFields && bitsPerPixel == 32);
    if (!compressionOk) {
        error = "unsupported compression " + std::to_string(compression);
        return false;
    }

    std::vector<std::uint32_t> palette;
    if (bitsPerPixel == 8) {
        // A count of 0 stands for a full palette of 256 colours.
        std::uint32_t count = header.paletteUsed == 0 ? 256u : header.paletteUsed;
        if (count > 256u) {
            error = "palette of " + std::to_string(count) + " colours";
            return false;
        }
        // The offset is tested first, so that size - paletteOffset cannot wrap. The count is at
        // most 256, which keeps the product small.
        if (header.paletteOffset > size || count * header.paletteEntryBytes > size - header.paletteOffset) {
            error = "truncated palette";
            return false;
        }
        palette.resize(count);
        for (std::uint32_t i = 0; i < count; ++i) {
            const std::uint8_t* e = data + header.paletteOffset + i * header.paletteEntryBytes;
            // Each entry is stored blue, green, red.
            palette[i] = rgb(e[2], e[1], e[0]);
        }
    }

    // Both sides are at most kMaxSide, so no product of sizes here overflows.
    std::int64_t stride = ((width * bitsPerPixel + 31) / 32) * 4;
    // Rows are padded to a multiple of 4 bytes: a row of three 24-bit pixels is 72 bits, and (72 +
    // 31) / 32 * 4 = 12 bytes, 9 of them pixels. Every row must lie after the pixel offset.
    if (header.pixelOffset > size || stride * height > static_cast<std::int64_t>(size - header.pixelOffset)) {
        error = "truncated pixel data";
        return false;
    }

    // The picture is built apart and moved into out only at the end, so a failure below leaves out
    // as it was.
    Surface picture(static_cast<int>(width), static_cast<int>(height));
    Channel red(header.masks[0]);
    Channel green(header.masks[1]);
    Channel blue(header.masks[2]);
    for (std::int64_t y = 0; y < height; ++y) {
        // A bottom-up file stores the last row first: in a 4-row picture, output row 0 comes from
        // stored row 3.
        const std::uint8_t* src = data + header.pixelOffset + (header.topDown ? y : height - 1 - y) * stride;
        std::uint32_t* dst = picture.row(static_cast<int>(y));
        for (std::int64_t x = 0; x < width; ++x) {
            switch (bitsPerPixel) {
                case 8: {
                    std::uint8_t index = src[x];
                    // A palette of fewer than 256 colours can be indexed past its end; such a
                    // pixel fails the whole decode.
                    if (index >= palette.size()) {
                        error = "colour index " + std::to_string(index) + " outside the palette";
                        return false;
                    }
                    dst[x] = palette[index];
                    break;
                }
                case 24: {
                    const std::uint8_t* p = src + x * 3;
                    dst[x] = rgb(p[2], p[1], p[0]);
                    break;
                }
                // 32-bit pixels, read through the default masks or the bit-field ones.
                default: {
                    std::uint32_t value = u32(src + x * 4);
                    dst[x] = rgb(red.read(value), green.read(value), blue.read(value));
                    break;
                }
            }
        }
    }
    out = std::move(picture);
    return true;
}

bool BmpDecoder::load(const char* path, Surface& out, std::string& error) {
    if (path == nullptr) {
        error = "no path";
        return false;
    }
    // The same bytes are filled in two steps: the headers' share first, then the rest of the file
    // is appended.
    FileBytes file(path, kMaxFileBytes);
    std::string bytes;
    // The headers first: a picture too large is refused before its pixels
    // are read. Headers that do not fit in the first bytes are left to the
    // whole decode.
    Header header;
    std::string headerError;
    // The load ends here only when the headers were read and name a refused size. A short read, or
    // headers readHeader rejects, fall through, and decode reports them once it has the whole
    // file.
    if (file.append(kHeaderReadBytes, &bytes) &&
        readHeader(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), header, headerError) &&
        !sizeAccepted(header, error)) {
        return false;
    }
    if (!file.appendRest(&bytes)) {
        const FileRead& read = file.result();
        // A file past the cap is reported by its size, and a failed read is told apart from a
        // failed opening.
        if (file.tooLarge()) {
            error = "file larger than " + mebibytes(kMaxFileBytes);
        } else {
            error = read.status == FileRead::Status::Unreadable ? "cannot read (" + read.why() + ")"
                                                                : "cannot open (" + read.why() + ")";
        }
        return false;
    }
    // The whole file is decoded, so the headers are read again from the full bytes.
    return decode(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), out, error);
}

}  // namespace kit
