/*
 * Keeps the last presented frame in memory at the chosen colour depth and counts presents.
 */
#include "kit/HeadlessVideo.h"

#include "kit/ColourDepth.h"

namespace kit {

void HeadlessVideo::reset() {
    frame_.clear();
    presents_ = 0;
    quit_ = false;
}

void HeadlessVideo::present(const Surface& screen, int colourBits) {
    const std::vector<std::uint32_t>& pixels = screen.pixels();
    // Follows any change of screen size.
    frame_.resize(pixels.size());
    reduceColourDepth(pixels.data(), frame_.data(), pixels.size(), colourBits);
    ++presents_;
}

}  // namespace kit
