/*
 * Channel arithmetic on Rgb values; every result passes through clamp8, which rounds to the
 * nearest integer and saturates to 0..255, so mixes, scales and sums never wrap around.
 */
#include "Colour.h"

#include <algorithm>
#include <cmath>

namespace Colour {

namespace {
std::uint8_t clamp8(double v) {
    return static_cast<std::uint8_t>(std::clamp(static_cast<int>(std::lround(v)), 0, 255));
}
}  // namespace

Rgb rgb(int r, int g, int b) { return Rgb{clamp8(r), clamp8(g), clamp8(b)}; }

Rgb mix(Rgb a, Rgb b, double t) {
    return Rgb{clamp8(a.r + (b.r - a.r) * t), clamp8(a.g + (b.g - a.g) * t), clamp8(a.b + (b.b - a.b) * t)};
}

Rgb scale(Rgb c, double f) { return Rgb{clamp8(c.r * f), clamp8(c.g * f), clamp8(c.b * f)}; }

Rgb add(Rgb a, Rgb b) { return rgb(a.r + b.r, a.g + b.g, a.b + b.b); }

Rgb lighten(Rgb c, double t) { return mix(c, Rgb{255, 255, 255}, t); }

Rgb darken(Rgb c, double t) { return mix(c, Rgb{0, 0, 0}, t); }

Rgb hsv(double h, double s, double v) {
    // Wraps any hue into 0..360, negatives included: -30 gives fmod -30, plus 360, then 330.
    h = std::fmod(std::fmod(h, 360.0) + 360.0, 360.0);
    const double c = v * s;
    // x is the secondary channel within each 60-degree sector; for hsv(120, 1, 1), c = 1 and x =
    // 0, and the third branch gives (0, 255, 0).
    const double x = c * (1 - std::fabs(std::fmod(h / 60.0, 2.0) - 1));
    const double m = v - c;
    double r = 0, g = 0, b = 0;
    if (h < 60) {
        r = c, g = x;
    } else if (h < 120) {
        r = x, g = c;
    } else if (h < 180) {
        g = c, b = x;
    } else if (h < 240) {
        g = x, b = c;
    } else if (h < 300) {
        r = x, b = c;
    } else {
        r = c, b = x;
    }
    return Rgb{clamp8((r + m) * 255), clamp8((g + m) * 255), clamp8((b + m) * 255)};
}

Rgb visible(Rgb c) {
    if (c.isVisible()) {
        return c;
    }
    // Only colours failing isVisible are lifted, each channel to at least 8, 8 and 10, so black
    // becomes (8, 8, 10) while brighter channels keep their value.
    return Rgb{static_cast<std::uint8_t>(std::max<int>(c.r, 8)),
               static_cast<std::uint8_t>(std::max<int>(c.g, 8)),
               static_cast<std::uint8_t>(std::max<int>(c.b, 10))};
}

}  // namespace Colour
