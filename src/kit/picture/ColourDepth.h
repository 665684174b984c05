// Reduces a picture to the colour depth of the screen mode, as a 16-bit
// (RGB565) or 8-bit (fixed 3-3-2 palette) screen would show it; each
// channel is widened back to 8 bits by repeating its high bits.
#pragma once

#include <cstddef>
#include <cstdint>

namespace kit {

// 16 or 8 reduce; any other depth copies unchanged.
void reduceColourDepth(const std::uint32_t* src, std::uint32_t* dst, std::size_t count, int bits);
// Whether a depth changes the picture at all.
bool reducesColourDepth(int bits);

}  // namespace kit
