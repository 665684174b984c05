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

void paintShutter(Image& image) {
    Canvas c(image, 96, 0, 96, 176);
    for (int y = 0; y < 176; ++y) {
        for (int x = 0; x < 96; ++x) {
            Rgb tone;
            if (y < 6) {
                // The leading edge: amber hazard stripes under a bright lip.
                tone = y == 0 ? Palette::kSteelLight
                              : (((x + y) / 4) % 2 == 0 ? Rgb{244, 176, 32} : Rgb{44, 38, 34});
            } else {
                const int k = (y - 6) % 10;
                const Rgb top{150, 160, 186};
                const Rgb low{64, 70, 96};
                if (k == 0) {
                    tone = Rgb{196, 206, 226};
                } else if (k == 9) {
                    tone = Rgb{26, 28, 42};
                } else {
                    tone = Colour::mix(top, low, (k - 1) / 7.0);
                }
                // A soft vertical sheen across the plate.
                const double sheen = 0.18 * std::exp(-std::pow((x - 34) / 14.0, 2));
                tone = Colour::lighten(tone, sheen);
            }
            c.set(x, y, tone);
        }
    }
    // The emblem: a gold hexagon ring around a cyan hexagon.
    auto hexagon = [](double cx, double cy, double r) {
        std::vector<Point> p;
        for (int i = 0; i < 6; ++i) {
            const double a = M_PI / 3 * i;
            p.push_back({cx + r * std::cos(a), cy + r * std::sin(a) * 0.95});
        }
        return p;
    };
    c.fillPolygon(hexagon(48, 92, 22), Rgb{120, 72, 16});
    c.fillPolygon(hexagon(48, 92, 20), Palette::kGold);
    c.fillPolygon(hexagon(48, 92, 16), Rgb{30, 34, 56});
    c.fillPolygon(hexagon(48, 92, 12), Rgb{30, 140, 180});
    c.fillPolygon(hexagon(47, 91, 9), Palette::kAccent);
    c.fillPolygon(hexagon(45, 89, 4), Rgb{220, 250, 255});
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
