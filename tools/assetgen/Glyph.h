// A one-bit glyph bitmap: the shape of one character before it is coloured.
#pragma once

#include <cstddef>
#include <vector>

struct Glyph {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> bits;  // row-major, 1 = ink

    Glyph() = default;
    Glyph(int w, int h) : width(w), height(h), bits(static_cast<std::size_t>(w) * h, 0) {}

    bool at(int x, int y) const {
        return x >= 0 && y >= 0 && x < width && y < height &&
               bits[static_cast<std::size_t>(y) * width + x] != 0;
    }
    void put(int x, int y, bool on = true) {
        if (x >= 0 && y >= 0 && x < width && y < height) {
            bits[static_cast<std::size_t>(y) * width + x] = on ? 1 : 0;
        }
    }
    bool empty() const {
        for (unsigned char b : bits) {
            if (b) {
                return false;
            }
        }
        return true;
    }
    // Ink extent: first and last inked column (-1, -1 when empty).
    int firstColumn() const;
    int lastColumn() const;

    // Pixel-art upscaling by two with smoothed diagonals (the EPX rule).
    Glyph scale2x() const;
    // Stretches by whole factors.
    Glyph stretched(int fx, int fy) const;
    // Thickens strokes one pixel to the right.
    Glyph bold() const;
    // Builds a glyph from rows of '#' (ink) and '.' (empty).
    static Glyph fromRows(const std::vector<const char*>& rows);
};
