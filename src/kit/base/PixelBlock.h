// The pixel work of a draw: a block of source pixels onto as many screen
// pixels, with or without the colour key (a source pixel equal to the key
// leaves its screen pixel alone), in each blend:
//   copy:  the source pixel as it is;
//   alpha: each channel (s * p + d * (255 - p) + 127) / 255;
//   add:   each channel min(d + (s * p + 127) / 255, 255);
// pixels are 0x00RRGGBB and blended pixels keep the top byte 0. The plain C++
// blocks are the definition; on x86-64 the renderer uses SSE2 blocks that
// give the same pixels four at a time.
#pragma once

#include <cstddef>
#include <cstdint>

namespace kit {

struct PixelBlock {
    std::uint32_t* dst = nullptr;
    // Pixels from one row to the next.
    std::ptrdiff_t dstPitch = 0;
    const std::uint32_t* src = nullptr;
    std::ptrdiff_t srcPitch = 0;
    int width = 0;
    int height = 0;
    // keyed: source pixels equal to key are left out.
    bool keyed = false;
    std::uint32_t key = 0;
};

namespace portable {
void copyBlock(const PixelBlock& b);
void alphaBlock(const PixelBlock& b, std::uint32_t p);
void addBlock(const PixelBlock& b, std::uint32_t p);
}  // namespace portable

// The SSE2 blocks where the compiler targets x86-64, else the portable ones.
namespace fast {
void copyBlock(const PixelBlock& b);
void alphaBlock(const PixelBlock& b, std::uint32_t p);
void addBlock(const PixelBlock& b, std::uint32_t p);
}  // namespace fast

}  // namespace kit
