/*
 * Image stores its pixels row by row in one vector at index y * width + x, and every read and
 * write is bounds-checked through contains.
 */
#include "Image.h"

Image::Image(int width, int height, Rgb fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, fill) {}

Rgb Image::get(int x, int y) const {
    if (!contains(x, y)) {
        return Rgb{};
    }
    return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

void Image::set(int x, int y, Rgb c) {
    if (contains(x, y)) {
        pixels_[static_cast<std::size_t>(y) * width_ + x] = c;
    }
}

// Source pixels outside src are skipped, and set drops any that fall outside this image, so any
// rectangle may be passed, even one partly off either image.
void Image::blit(const Image& src, int sx, int sy, int w, int h, int dx, int dy, bool keyed) {
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (!src.contains(sx + x, sy + y)) {
                continue;
            }
            Rgb c = src.get(sx + x, sy + y);
            if (keyed && c.isBlack()) {
                continue;
            }
            set(dx + x, dy + y, c);
        }
    }
}
