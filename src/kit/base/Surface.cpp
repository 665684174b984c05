#include "kit/base/Surface.h"

#include <algorithm>
#include <cstring>

namespace kit {

Surface::Surface(int width, int height) { resize(width, height); }

void Surface::resize(int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    pixels_.assign(static_cast<std::size_t>(width_) * height_, 0u);
}

void Surface::fill(std::uint32_t colour) {
    // The back buffer has no pixels until the kit first starts; memset must
    // not be handed the null pointer of an empty block.
    if (pixels_.empty()) {
        return;
    }
    if (colour == 0) {
        std::memset(pixels_.data(), 0, pixels_.size() * sizeof(std::uint32_t));
    } else {
        std::fill(pixels_.begin(), pixels_.end(), colour);
    }
}

}  // namespace kit
