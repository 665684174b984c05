#include "FramePainter.h"

#include <cmath>

#include "Canvas.h"
#include "Colour.h"
#include "Palette.h"

namespace FramePainter {

namespace {

// A metal rail running along one axis: a light outer bevel, a dark body and
// the cyan trim on the side of the well.
Rgb railTone(int across, int width, bool trimAtEnd) {
    const int fromWell = trimAtEnd ? width - 1 - across : across;
    if (fromWell == 0) {
        return Palette::kAccent;
    }
    if (fromWell == 1) {
        return Rgb{16, 60, 84};
    }
    const double t = static_cast<double>(across) / (width - 1);
    const double bevel = trimAtEnd ? 1.0 - t : t;
    return Colour::mix(Palette::kSteelLight, Palette::kSteelDark, std::pow(bevel, 0.7));
}

void stud(Canvas& c, int x, int y) {
    c.set(x, y, Rgb{255, 236, 150});
    c.set(x + 1, y, Palette::kGold);
    c.set(x, y + 1, Palette::kGold);
    c.set(x + 1, y + 1, Rgb{150, 96, 24});
}

void paintFrame(Image& image) {
    Canvas c(image, 0, 0, 96, 176);
    for (int y = 0; y < 176; ++y) {
        for (int x = 0; x < 8; ++x) {
            c.set(x, y, railTone(x, 8, true));
            c.set(95 - x, y, railTone(x, 8, true));
        }
    }
    for (int x = 8; x < 88; ++x) {
        for (int y = 0; y < 4; ++y) {
            c.set(x, y,
                  y == 3 ? Palette::kAccent : Colour::mix(Palette::kSteelLight, Palette::kSteel, y / 3.0));
        }
        for (int y = 168; y < 176; ++y) {
            const int k = y - 168;
            Rgb tone = k == 0 ? Palette::kAccent
                              : (k == 1 ? Rgb{16, 60, 84}
                                        : Colour::mix(Palette::kSteel, Palette::kSteelDark, (k - 2) / 5.0));
            c.set(x, y, tone);
        }
    }
    // Rivets down the rails, a hex tick every other row of cells.
    for (int y = 12; y < 168; y += 16) {
        stud(c, 2, y);
        stud(c, 92, y);
    }
    for (int x = 14; x < 88; x += 12) {
        stud(c, x, 171);
    }
    // Gold corner caps.
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 10 - y; ++x) {
            c.set(x, y, Colour::mix(Rgb{255, 236, 160}, Palette::kGold, y / 3.0));
            c.set(95 - x, y, Colour::mix(Rgb{255, 236, 160}, Palette::kGold, y / 3.0));
        }
    }
    for (int y = 168; y < 176; ++y) {
        for (int x = 0; x < 8 + (y - 168); ++x) {
            const Rgb g = Colour::mix(Palette::kGold, Rgb{150, 90, 20}, (y - 168) / 7.0);
            c.set(x, y, g);
            c.set(95 - x, y, g);
        }
    }
}

// Where the name entry draws over the closed shutter (shutter rows): the
// name at screen y 120 and the wheel with its frame at 148 to 163 sit on a
// smooth plate, away from the slats' stripes and the emblem.
constexpr int kPlateTop = 72;
constexpr int kPlateBottom = 131;

Rgb slatTone(int x, int y) {
    if (y < 6) {
        // The leading edge: amber hazard stripes under a bright lip.
        return y == 0 ? Palette::kSteelLight : (((x + y) / 4) % 2 == 0 ? Rgb{244, 176, 32} : Rgb{44, 38, 34});
    }
    const int k = (y - 6) % 10;
    const Rgb top{150, 160, 186};
    const Rgb low{64, 70, 96};
    Rgb tone;
    if (k == 0) {
        tone = Rgb{196, 206, 226};
    } else if (k == 9) {
        tone = Rgb{26, 28, 42};
    } else {
        tone = Colour::mix(top, low, (k - 1) / 7.0);
    }
    // A soft vertical sheen across the slats.
    const double sheen = 0.18 * std::exp(-std::pow((x - 34) / 14.0, 2));
    return Colour::lighten(tone, sheen);
}

// The name plate: a dark recessed panel with a lit lower lip and a gold
// rivet at each end of its rims.
Rgb plateTone(int x, int y) {
    if (y == kPlateTop) {
        return Rgb{20, 22, 34};
    }
    if (y == kPlateBottom) {
        return Rgb{170, 182, 206};
    }
    if (y == kPlateTop + 1 || y == kPlateBottom - 1) {
        return Palette::kSteelDark;
    }
    const double t = static_cast<double>(y - kPlateTop) / (kPlateBottom - kPlateTop);
    const double sheen = 0.05 * std::exp(-std::pow((x - 34) / 20.0, 2));
    return Colour::lighten(Colour::mix(Rgb{50, 56, 80}, Rgb{42, 48, 70}, t), sheen);
}

void paintShutter(Image& image) {
    Canvas c(image, 96, 0, 96, 176);
    for (int y = 0; y < 176; ++y) {
        for (int x = 0; x < 96; ++x) {
            const bool plate = y >= kPlateTop && y <= kPlateBottom;
            c.set(x, y, plate ? plateTone(x, y) : slatTone(x, y));
        }
    }
    for (int x : {10, 84}) {
        stud(c, x, kPlateTop + 2);
        stud(c, x, kPlateBottom - 3);
    }
    // The emblem, on the slats below the plate: a gold hexagon ring around a
    // cyan hexagon.
    auto hexagon = [](double cx, double cy, double r) {
        std::vector<Point> p;
        for (int i = 0; i < 6; ++i) {
            const double a = M_PI / 3 * i;
            p.push_back({cx + r * std::cos(a), cy + r * std::sin(a) * 0.95});
        }
        return p;
    };
    const double cx = 48, cy = 151;
    c.fillPolygon(hexagon(cx, cy, 14), Rgb{120, 72, 16});
    c.fillPolygon(hexagon(cx, cy, 12.5), Palette::kGold);
    c.fillPolygon(hexagon(cx, cy, 10), Rgb{30, 34, 56});
    c.fillPolygon(hexagon(cx, cy, 7.5), Rgb{30, 140, 180});
    c.fillPolygon(hexagon(cx - 0.5, cy - 0.5, 5.5), Palette::kAccent);
    c.fillPolygon(hexagon(cx - 2, cy - 2, 2.5), Rgb{220, 250, 255});
    c.liftDark(Rgb{26, 28, 42});
}

}  // namespace

Image paint() {
    Image image(kWidth, kHeight);
    paintFrame(image);
    paintShutter(image);
    return image;
}

}  // namespace FramePainter
