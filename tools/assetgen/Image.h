// A 24-bit picture in memory: the unit every painter draws into and every
// writer reads from. Pure black (0, 0, 0) is the game's transparent colour.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const Rgb& o) const { return !(*this == o); }
    bool isBlack() const { return r == 0 && g == 0 && b == 0; }
    // Seen on screen even at 16-bit colour: some channel is at least 8.
    bool isVisible() const { return r >= 8 || g >= 8 || b >= 8; }
};

class Image {
public:
    Image() = default;
    Image(int width, int height, Rgb fill = Rgb{});

    int width() const { return width_; }
    int height() const { return height_; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    // Out-of-range reads give black; out-of-range writes are dropped.
    Rgb get(int x, int y) const;
    void set(int x, int y, Rgb c);

    // Copies src's rectangle (sx, sy, w, h) to (dx, dy); black pixels are
    // skipped when keyed is true, as the game draws.
    void blit(const Image& src, int sx, int sy, int w, int h, int dx, int dy, bool keyed = false);

    const std::vector<Rgb>& pixels() const { return pixels_; }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Rgb> pixels_;
};
