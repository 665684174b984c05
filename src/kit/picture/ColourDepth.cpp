/*
 * Turns each 0x00RRGGBB pixel into the colour a 16-bit (5-6-5) or 8-bit (3-3-2) screen would show,
 * one pixel at a time through std::transform; any other depth is a plain copy.
 */
#include "kit/picture/ColourDepth.h"

#include <algorithm>

namespace kit {

namespace {

std::uint32_t to565(std::uint32_t c) {
    std::uint32_t r = (c >> 19) & 0x1F;
    std::uint32_t g = (c >> 10) & 0x3F;
    std::uint32_t b = (c >> 3) & 0x1F;
    // Each channel is widened by repeating its top bits, so full scale stays full: red 31 gives
    // (31 << 3) | (31 >> 2) = 255, and 0 stays 0.
    r = (r << 3) | (r >> 2);
    g = (g << 2) | (g >> 4);
    b = (b << 3) | (b >> 2);
    return (r << 16) | (g << 8) | b;
}

std::uint32_t to332(std::uint32_t c) {
    std::uint32_t r = (c >> 21) & 0x7;
    std::uint32_t g = (c >> 13) & 0x7;
    std::uint32_t b = (c >> 6) & 0x3;
    r = (r << 5) | (r << 2) | (r >> 1);
    g = (g << 5) | (g << 2) | (g >> 1);
    b = b * 0x55;
    return (r << 16) | (g << 8) | b;
}

}  // namespace

bool reducesColourDepth(int bits) { return bits == 16 || bits == 8; }

void reduceColourDepth(const std::uint32_t* src, std::uint32_t* dst, std::size_t count, int bits) {
    if (bits == 16) {
        std::transform(src, src + count, dst, to565);
    } else if (bits == 8) {
        std::transform(src, src + count, dst, to332);
    } else {
        std::copy(src, src + count, dst);
    }
}

}  // namespace kit
