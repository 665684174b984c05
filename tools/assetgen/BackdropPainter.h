// Full-screen pictures: the twelve play backgrounds, each a theme of its own
// that warms and darkens as the levels climb, and the shared scenery the
// title, option and ranking screens are built on. No pixel is left black:
// a black pixel would let the picture beneath show through a cross-fade.
#pragma once

#include "Image.h"

namespace BackdropPainter {

// The picture's own feature over the lattice.
enum class Motif { Stars, Rays, Waves, Rings, Sun, Sunset, Streaks, Nebula, Floor, Lanes, Embers, Radiance };

struct Theme {
    Rgb top;
    Rgb bottom;
    Rgb lattice;  // the hexagon lattice lines
    Rgb glow;     // floating hexagon lights
    double latticeSize;
    unsigned seed;
    Motif motif = Motif::Stars;
    double latticeStrength = 0.55;
};

Image paint(const Theme& theme);
// Background n (0 to 11) of the game.
Image background(int n);
Theme theme(int n);

}  // namespace BackdropPainter
