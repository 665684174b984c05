// Decodes Windows BMP files into 32-bit pixels: 8-bit paletted, 24-bit and
// 32-bit (plain or with bit-field masks), stored bottom-up or top-down.
// Every read is checked against the data's size, so a truncated or corrupt
// file is refused with a reason instead of being read past its end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "kit/base/Surface.h"

namespace kit {

class BmpDecoder {
public:
    // Pictures wider or taller than this are refused before their pixels
    // are read: far above the game's own (at most 1520 wide, 256 tall), and
    // it bounds a decoded picture at 64 MiB.
    static constexpr int kMaxSide = 4096;
    // Files larger than this are refused unread: a picture of the largest
    // size at 32 bits a pixel, with room for its headers.
    static constexpr std::size_t kMaxFileBytes = std::size_t{kMaxSide} * kMaxSide * 4 + (1u << 20);
    // What is read first, for the headers.
    static constexpr std::size_t kHeaderReadBytes = 1u << 16;

    // Decodes a whole file held in memory into out; false with the reason in
    // error when the data is not a BMP this decoder reads.
    static bool decode(const std::uint8_t* data, std::size_t size, Surface& out, std::string& error);
    // Reads and decodes a file; false with the reason in error. A file or
    // picture larger than the limits above is refused like a corrupt one.
    static bool load(const char* path, Surface& out, std::string& error);
};

}  // namespace kit
