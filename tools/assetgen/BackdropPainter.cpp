#include "BackdropPainter.h"

#include <algorithm>
#include <cmath>

#include "Canvas.h"
#include "Colour.h"
#include "Rng.h"

namespace BackdropPainter {

namespace {

// Distance from (x, y) to the nearest edge of a flat-topped hexagon lattice
// of the given cell radius, and the cell's centre.
double latticeEdge(double x, double y, double r, double& cx, double& cy) {
    const double w = 1.5 * r;
    const double h = std::sqrt(3.0) * r;
    double best = 1e9, edge = 0;
    const int col = static_cast<int>(std::floor(x / w));
    for (int c = col - 1; c <= col + 1; ++c) {
        const double oy = (c & 1) ? h / 2 : 0;
        const int row = static_cast<int>(std::floor((y - oy) / h));
        for (int rr = row - 1; rr <= row + 1; ++rr) {
            const double px = c * w, py = rr * h + oy;
            const double d = std::hypot(x - px, y - py);
            if (d < best) {
                best = d;
                cx = px;
                cy = py;
            }
        }
    }
    // Hexagonal distance from the centre: the edge lies at r * sqrt(3)/2.
    const double dx = std::fabs(x - cx), dy = std::fabs(y - cy);
    const double hexDist = std::max(dy, dx * std::sqrt(3.0) / 2 + dy / 2);
    edge = h / 2 - hexDist;
    return edge;
}

}  // namespace

Image paint(const Theme& t) {
    Image image(320, 240);
    Canvas c(image);
    Rng rng(t.seed);
    // Floating lights: soft hexagons at fixed random places.
    struct Light {
        double x, y, r, a;
    };
    Light lights[14];
    for (Light& l : lights) {
        l = {rng.range(-20, 340), rng.range(-10, 250), rng.range(10, 42), rng.range(0.10, 0.32)};
    }
    for (int y = 0; y < 240; ++y) {
        for (int x = 0; x < 320; ++x) {
            const double v = y / 239.0;
            Rgb col = Colour::mix(t.top, t.bottom, v);
            // A gentle vignette.
            const double vx = (x - 160) / 160.0, vy = (y - 120) / 120.0;
            const double vig = 1.0 - 0.35 * std::min(1.0, (vx * vx + vy * vy) * 0.6);
            col = Colour::scale(col, vig);
            // Diagonal light band.
            const double band = std::exp(-std::pow((x * 0.6 + y - 170) / 60.0, 2)) * 0.12;
            col = Colour::lighten(col, band);
            // The lattice, strongest in the middle band of the screen.
            double cx = 0, cy = 0;
            const double edge = latticeEdge(x + 0.5, y + 0.5, t.latticeSize, cx, cy);
            const double line = std::max(0.0, 1.0 - edge / 1.2);
            const double fade = 0.35 + 0.65 * std::exp(-std::pow((y - 120) / 150.0, 2));
            col = Colour::mix(col, t.lattice, line * 0.55 * fade);
            // Cells of the lattice lit now and then.
            const unsigned hash = static_cast<unsigned>(std::lround(cx * 7 + cy * 13)) * 2654435761u + t.seed;
            if ((hash >> 27) == 3 && edge > 1.2) {
                col = Colour::mix(col, t.lattice, 0.12 * fade);
            }
            for (const Light& l : lights) {
                const double dx = std::fabs(x - l.x), dy = std::fabs(y - l.y);
                const double hd = std::max(dy, dx * std::sqrt(3.0) / 2 + dy / 2) / l.r;
                if (hd < 1.0) {
                    col = Colour::add(col, Colour::scale(t.glow, l.a * (1.0 - hd * hd)));
                }
            }
            c.set(x, y, Colour::visible(col));
        }
    }
    return image;
}

Theme theme(int n) {
    static const Theme kThemes[12] = {
        {{20, 28, 64}, {8, 10, 28}, {50, 70, 140}, {60, 90, 200}, 18, 1},      // menu: calm night blue
        {{16, 44, 96}, {8, 14, 40}, {40, 110, 190}, {50, 140, 255}, 16, 2},    // 0-99: blue
        {{12, 64, 84}, {6, 20, 34}, {30, 150, 160}, {40, 220, 220}, 16, 3},    // 100: teal
        {{16, 70, 44}, {8, 24, 18}, {50, 160, 90}, {80, 230, 120}, 15, 4},     // 200: green
        {{80, 70, 20}, {28, 20, 8}, {180, 150, 50}, {255, 210, 80}, 15, 5},    // 300: gold
        {{96, 48, 20}, {30, 12, 10}, {200, 110, 50}, {255, 150, 60}, 14, 6},   // 400: sunset
        {{96, 20, 32}, {30, 8, 14}, {200, 60, 80}, {255, 80, 100}, 14, 7},     // 500: crimson
        {{84, 20, 84}, {26, 8, 32}, {180, 60, 180}, {255, 90, 230}, 13, 8},    // 600: magenta
        {{48, 24, 100}, {14, 8, 36}, {120, 80, 220}, {170, 120, 255}, 13, 9},  // 700: violet
        {{20, 24, 40}, {10, 10, 16}, {70, 80, 110}, {120, 140, 200}, 20, 10},  // 800 and multi-player: steel
        {{72, 12, 8}, {16, 8, 8}, {200, 50, 20}, {255, 110, 30}, 12, 11},      // 900: fire
        {{120, 100, 60}, {40, 32, 40}, {255, 230, 160}, {255, 240, 200}, 16, 12},  // 1000: the clear
    };
    return kThemes[std::clamp(n, 0, 11)];
}

Image background(int n) { return paint(theme(n)); }

}  // namespace BackdropPainter
