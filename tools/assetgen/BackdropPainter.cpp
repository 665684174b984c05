/*
 * Paints a 320 x 240 backdrop from a Theme, one pixel at a time. Each pixel starts from a vertical
 * gradient, which a vignette darkens and a diagonal band lightens. The theme's hexagon lattice
 * crosses it, the motif's glow and fourteen soft hexagon lights raise it, and now and then a
 * lattice cell is tinted. Stars or embers are then sprinkled on top, and any pixel still not
 * visible is lifted to a dim blue-black. Every Rng here is seeded from the theme's seed alone.
 * theme(n) picks one of twelve fixed themes, and background(n) paints it.
 */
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
    // Cell centres sit in columns 1.5 r apart and rows sqrt(3) r apart, with odd columns shifted
    // down half a row. For r = 16 that gives columns every 24 px and rows about every 27.7 px.
    const double w = 1.5 * r;
    const double h = std::sqrt(3.0) * r;
    double best = 1e9, edge = 0;
    // Candidate centres are searched only in the 3 x 3 block of columns and rows around this
    // estimate, keeping the one nearest by straight-line distance.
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
    // Positive inside the cell and largest at its centre (about 13.9 for r = 16), falling to zero
    // on the cell's border; paint turns small values into line pixels.
    edge = h / 2 - hexDist;
    return edge;
}

// The same hexagonal measure as in latticeEdge: equal values trace a flat-topped hexagon, so rings
// built on it are hexagons rather than circles.
double hexDistance(double dx, double dy) {
    dx = std::fabs(dx);
    dy = std::fabs(dy);
    return std::max(dy, dx * std::sqrt(3.0) / 2 + dy / 2);
}

// The motif's light at a pixel: how much of the glow colour to add.
double motifLight(const Theme& t, double x, double y) {
    // angle and r are measured from (160, 110); only Rings (through r) and Radiance (through both)
    // use them.
    const double angle = std::atan2(y - 110, x - 160);
    const double r = std::hypot(x - 160, y - 110);
    switch (t.motif) {
        case Motif::Rays: {
            double a = 0;
            // Five slanted beams at x0 = 30, 100, 170, 240 and 310, leaning with 0.45 y, with
            // Gaussian widths 10, 16, 22, 10, 16. Their sum fades linearly to nothing at y = 220.
            for (int k = 0; k < 5; ++k) {
                const double x0 = 30 + 70 * k;
                const double d = (x - x0 + (y * 0.45)) / (10.0 + 6 * (k % 3));
                a += std::exp(-d * d);
            }
            return a * 0.22 * std::max(0.0, 1.0 - y / 220.0);
        }
        case Motif::Waves: {
            // Crests come about every 44 rows (7 x 2 pi), bent by a slow sine of x. The 24th power
            // keeps only thin highlights, and the second factor varies their strength between 0.4
            // and 1.
            const double w = std::sin((y + 9 * std::sin(x / 37.0)) / 7.0);
            return std::pow(std::max(0.0, w), 24) * 0.35 *
                   (0.4 + 0.6 * std::sin(x / 90.0 + 1) * std::sin(x / 90.0 + 1));
        }
        case Motif::Rings: {
            // Hexagonal rings every 28 px around (160, 120): d runs from 0 to 28 and the Gaussian
            // peaks at 14, so each ring is about 3 px wide. They fade out 260 px from (160, 110).
            const double d = std::fmod(hexDistance(x - 160, y - 120), 28.0);
            return std::exp(-std::pow((d - 14) / 1.6, 2)) * 0.3 * std::max(0.0, 1.0 - r / 260.0);
        }
        case Motif::Sun: {
            // The sun sits above the top edge at (160, -30). cos(12 theta), sharpened by the sixth
            // power, gives the beams, and the glow reaches zero 230 px from the sun.
            const double rs = std::hypot(x - 160, y + 30);
            const double beams = std::pow(std::max(0.0, std::cos(12 * std::atan2(y + 30, x - 160))), 6);
            return std::pow(std::max(0.0, 1.0 - rs / 230.0), 2) * (0.55 + 0.35 * beams);
        }
        case Motif::Sunset: {
            const double rs = std::hypot(x - 160, y - 196);
            double a = std::pow(std::max(0.0, 1.0 - rs / 200.0), 2) * 0.45;
            // The sun's disc, radius 62 about (160, 196), is drawn only above the horizon row 196.
            // Below row 160 it is cut by stripes 8 rows apart that thicken downward; at y = 184,
            // rows with y mod 8 under 4 are left dark.
            if (rs < 62 && y < 196) {
                const bool gap = y > 160 && std::fmod(y, 8.0) < 2.0 + (y - 160) / 12.0;
                a += gap ? 0.0 : 0.9 - (196 - y) / 200.0;
            }
            // Rows from the horizon down get half the light.
            if (y >= 196) {
                a *= 0.5;
            }
            return a;
        }
        case Motif::Streaks: {
            // Diagonal lanes every 53 units of x + 0.6 y, each 1.6 wide. Along a lane, a sine of x
            // - y sets the brightness, and each lane's phase is shifted by 2.1 from its
            // neighbour's.
            const double u = (x + y * 0.6);
            const double lane = std::fmod(u, 53.0);
            const double along = std::sin((x - y) / 23.0 + std::floor(u / 53.0) * 2.1);
            return lane < 1.6 ? 0.3 * std::max(0.0, along) : 0.0;
        }
        case Motif::Nebula: {
            const double n =
                std::sin(x / 31.0) * std::sin(y / 23.0 + x / 57.0) + 0.6 * std::sin(x / 17.0 + y / 41.0);
            return std::max(0.0, n) * 0.22;
        }
        case Motif::Floor: {
            // Above the horizon row 150 there is only a glow, falling off by a factor of e every
            // 10 rows upward.
            if (y < 150) {
                return std::exp(-(150 - y) / 10.0) * 0.4;
            }
            // Below it lies a perspective grid. depth shrinks toward the bottom, so horizontal
            // lines (depth mod 12 near 6) bunch up near the horizon. vx makes vertical lines every
            // 50 units that converge on (160, 146). Here y is at least 150, so the divisor is at
            // least 4.
            const double depth = 600.0 / (y - 146);
            const double hl = std::fabs(std::fmod(depth, 12.0) - 6.0) < 0.8 ? 1.0 : 0.0;
            const double vx = (x - 160) / (y - 146) * 40.0;
            const double vl = std::fabs(std::fmod(std::fabs(vx) + 25.0, 50.0) - 25.0) < 1.6 ? 1.0 : 0.0;
            return std::max(hl, vl) * 0.45 * std::min(1.0, (y - 150) / 60.0);
        }
        case Motif::Lanes: {
            // Lane borders fall on columns 0 and 79 of every 80, so 320 px hold four lanes; inside
            // them, columns 3 to 76 of rows 48 to 201 get a faint fill.
            const int lx = static_cast<int>(x) % 80;
            if (lx == 0 || lx == 79) {
                return 0.35;
            }
            return (y > 48 && y < 202 && lx > 2 && lx < 77) ? 0.06 : 0.0;
        }
        case Motif::Embers:
            // Grows with the square of the distance below row 80: about 0.11 at y = 160 and nearly
            // 0.45 at the bottom row.
            return std::pow(std::max(0.0, (y - 80) / 160.0), 2) * 0.45;
        case Motif::Radiance: {
            // Sixteen beams around (160, 110), sharpened by the fourth power, over a glow that
            // reaches zero at r = 300, plus a core that falls off by a factor of e every 40 px.
            const double beams = std::pow(0.5 + 0.5 * std::cos(16 * angle), 4);
            return std::max(0.0, 1.0 - r / 300.0) * (0.25 + 0.5 * beams) + std::exp(-r / 40.0) * 0.5;
        }
        case Motif::Stars:
            // Stars add no glow here; their points come from sprinkle.
            return 0.0;
    }
    return 0.0;
}

// Points of light scattered over the picture (stars, embers).
void sprinkle(Canvas& c, const Theme& t, int count, bool embers) {
    // A generator of its own, so the points do not depend on how many values paint drew from its
    // generator.
    Rng rng(t.seed * 31u + 5u);
    for (int i = 0; i < count; ++i) {
        const int x = rng.below(320);
        // Embers keep to row 60 and below and brighten with y, while stars spread over the whole
        // height.
        const int y = embers ? 60 + rng.below(180) : rng.below(240);
        const double b = embers ? rng.range(0.3, 1.0) * (y / 240.0) : rng.range(0.15, 0.8);
        const Rgb tone =
            embers ? Colour::mix(Rgb{255, 200, 80}, Rgb{255, 90, 20}, rng.unit()) : Rgb{220, 230, 255};
        c.add(x, y, tone, b);
        // Bright points get a four-pixel cross at 35 %; Canvas::add drops any arm that falls off
        // the picture.
        if (b > 0.6) {
            c.add(x + 1, y, tone, b * 0.35);
            c.add(x - 1, y, tone, b * 0.35);
            c.add(x, y + 1, tone, b * 0.35);
            c.add(x, y - 1, tone, b * 0.35);
        }
    }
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
    // The lights are drawn from rng before any pixel, so the seed fixes their places. Their
    // centres range a little past the edges, so some lights are cut off.
    Light lights[14];
    for (Light& l : lights) {
        l = {rng.range(-20, 340), rng.range(-10, 250), rng.range(10, 42), rng.range(0.10, 0.32)};
    }
    for (int y = 0; y < 240; ++y) {
        for (int x = 0; x < 320; ++x) {
            // Dividing by 239 makes row 0 exactly top and row 239 exactly bottom.
            const double v = y / 239.0;
            Rgb col = Colour::mix(t.top, t.bottom, v);
            // A gentle vignette.
            const double vx = (x - 160) / 160.0, vy = (y - 120) / 120.0;
            // At a corner, vx = vy = 1 gives 1.2, which is capped at 1, so the vignette darkens by
            // at most 35 %.
            const double vig = 1.0 - 0.35 * std::min(1.0, (vx * vx + vy * vy) * 0.6);
            col = Colour::scale(col, vig);
            // Diagonal light band.
            const double band = std::exp(-std::pow((x * 0.6 + y - 170) / 60.0, 2)) * 0.12;
            col = Colour::lighten(col, band);
            // The lattice, strongest in the middle band of the screen.
            double cx = 0, cy = 0;
            const double edge = latticeEdge(x + 0.5, y + 0.5, t.latticeSize, cx, cy);
            // Full line colour on a cell border (edge 0), fading to nothing 1.2 px inside.
            const double line = std::max(0.0, 1.0 - edge / 1.2);
            // 1 at row 120 and about 0.69 on the top and bottom rows.
            const double fade = 0.35 + 0.65 * std::exp(-std::pow((y - 120) / 150.0, 2));
            col = Colour::mix(col, t.lattice, line * t.latticeStrength * fade);
            col = Colour::add(col, Colour::scale(t.glow, motifLight(t, x + 0.5, y + 0.5)));
            // Cells of the lattice lit now and then.
            const unsigned hash = static_cast<unsigned>(std::lround(cx * 7 + cy * 13)) * 2654435761u + t.seed;
            if ((hash >> 27) == 3 && edge > 1.2) {
                col = Colour::mix(col, t.lattice, 0.12 * fade);
            }
            for (const Light& l : lights) {
                const double dx = std::fabs(x - l.x), dy = std::fabs(y - l.y);
                // Hexagonal distance scaled by the light's radius; inside (hd < 1) the glow falls
                // off as 1 - hd squared, reaching a in full at the centre.
                const double hd = std::max(dy, dx * std::sqrt(3.0) / 2 + dy / 2) / l.r;
                if (hd < 1.0) {
                    col = Colour::add(col, Colour::scale(t.glow, l.a * (1.0 - hd * hd)));
                }
            }
            c.set(x, y, col);
        }
    }
    // Only Stars and Nebula get 140 star points, and only Embers gets 220 embers.
    if (t.motif == Motif::Stars || t.motif == Motif::Nebula) {
        sprinkle(c, t, 140, false);
    } else if (t.motif == Motif::Embers) {
        sprinkle(c, t, 220, true);
    }
    // Run after every layer, so any pixel still not visible ends up as {8, 8, 12}.
    c.liftDark(Rgb{8, 8, 12});
    return image;
}

Theme theme(int n) {
    static const Theme kThemes[12] = {
        // menu: calm night blue under stars
        {{20, 28, 64}, {8, 10, 28}, {50, 70, 140}, {60, 90, 200}, 18, 1, Motif::Stars, 0.45},
        // 0-99: deep blue, light falling from above
        {{16, 44, 96}, {8, 14, 40}, {40, 110, 190}, {60, 150, 255}, 16, 2, Motif::Rays, 0.5},
        // 100: teal ripples
        {{12, 64, 84}, {6, 20, 34}, {30, 150, 160}, {60, 230, 230}, 16, 3, Motif::Waves, 0.45},
        // 200: green rings
        {{16, 70, 44}, {8, 24, 18}, {50, 160, 90}, {90, 240, 130}, 15, 4, Motif::Rings, 0.45},
        // 300: gold under a high sun
        {{80, 70, 20}, {28, 20, 8}, {180, 150, 50}, {255, 210, 90}, 15, 5, Motif::Sun, 0.45},
        // 400: sunset over the horizon
        {{96, 48, 20}, {30, 12, 10}, {200, 110, 50}, {255, 160, 70}, 14, 6, Motif::Sunset, 0.4},
        // 500: crimson, streaking
        {{96, 20, 32}, {30, 8, 14}, {200, 60, 80}, {255, 90, 110}, 14, 7, Motif::Streaks, 0.5},
        // 600: magenta nebula
        {{84, 20, 84}, {26, 8, 32}, {180, 60, 180}, {255, 110, 240}, 13, 8, Motif::Nebula, 0.4},
        // 700: violet, a floor running to the horizon
        {{48, 24, 100}, {14, 8, 36}, {120, 80, 220}, {180, 130, 255}, 13, 9, Motif::Floor, 0.35},
        // 800 and every multi-player match: steel, four lanes under the wells
        {{20, 24, 40}, {10, 10, 16}, {70, 80, 110}, {120, 150, 210}, 20, 10, Motif::Lanes, 0.4},
        // 900: fire and rising embers
        {{72, 12, 8}, {16, 8, 8}, {200, 50, 20}, {255, 110, 30}, 12, 11, Motif::Embers, 0.5},
        // 1000: the clear, radiant
        {{150, 120, 60}, {70, 40, 50}, {255, 230, 160}, {255, 240, 190}, 16, 12, Motif::Radiance, 0.35},
    };
    // Out-of-range n is clamped: negatives get the menu theme, and anything above 11 gets the last
    // theme.
    return kThemes[std::clamp(n, 0, 11)];
}

Image background(int n) { return paint(theme(n)); }

}  // namespace BackdropPainter
