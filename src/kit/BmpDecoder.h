// Decodes Windows BMP files into 32-bit pixels: 8-bit paletted, 24-bit and
// 32-bit (plain or with bit-field masks), stored bottom-up or top-down.
// Every read is checked against the data's size, so a truncated or corrupt
// file is refused with a reason instead of being read past its end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "kit/Surface.h"

namespace kit {

class BmpDecoder {
public:
    // Files larger than this are refused unread.
    static constexpr std::size_t kMaxFileBytes = 64u << 20;
    // Pictures with more pixels than this are refused.
    static constexpr std::int64_t kMaxPixels = 16384 * 16384;

    // Decodes a whole file held in memory into out; false with the reason in
    // error when the data is not a BMP this decoder reads.
    static bool decode(const std::uint8_t* data, std::size_t size, Surface& out, std::string& error);
    // Reads and decodes a file; false with the reason in error.
    static bool load(const char* path, Surface& out, std::string& error);
};

}  // namespace kit
