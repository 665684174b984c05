/*
 * Draws small icons into strip images, each in its own Canvas window, so drawing clips to its
 * slot. ranks() fills a 320 x 32 strip with ten 32 px slots: the blink badge, then nine grade
 * badges. multi() packs seat icons, seat labels, garbage cells and a target arrow into 128 x 48.
 * logo() sets three lattice cells above the game's name. The seat pieces take their colours from
 * Palette through seatCellColour.
 */
#include "BadgePainter.h"

#include <cmath>
#include <string>
#include <vector>

#include "Canvas.h"
#include "Colour.h"
#include "GlyphInk.h"
#include "HexCell.h"
#include "Palette.h"
#include "SmallGlyphs.h"
#include "WordGlyphs.h"

namespace BadgePainter {

namespace {

std::vector<Point> hexagon(double cx, double cy, double r) {
    std::vector<Point> p;
    for (int i = 0; i < 6; ++i) {
        // Vertices every 60 degrees from angle 0, so two sit level with the centre at (cx ± r, cy)
        // and the hexagon is flat-topped.
        const double a = M_PI / 3 * i;
        p.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return p;
}

// A bevelled plate filling the square with one-pixel clipped corners.
void plate(Canvas& c, int size, Rgb base) {
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // The four corner pixels are left untouched, which clips the plate's corners.
            const bool corner = (x == 0 || x == size - 1) && (y == 0 || y == size - 1);
            if (corner) {
                continue;
            }
            // The body shades from 15 % lighter on the top row to 35 % darker on the bottom. The
            // top and left edges are then lit and the bottom and right edges darkened.
            Rgb col = Colour::mix(Colour::lighten(base, 0.15), Colour::darken(base, 0.35), y / (size - 1.0));
            if (x == 0 || y == 0) {
                col = Colour::lighten(base, 0.45);
            } else if (x == size - 1 || y == size - 1) {
                col = Colour::darken(base, 0.6);
            }
            c.set(x, y, Colour::visible(col));
        }
    }
}

void gradeBadge(Canvas& c, const char* letters, Rgb colour, bool top) {
    plate(c, 32, Rgb{30, 32, 54});
    // Three nested hexagons: a dark rim, the body, and a lighter face raised one pixel, so more of
    // the body shows below the face than above it.
    c.fillPolygon(hexagon(16, 16, 15), Colour::darken(colour, 0.55));
    c.fillPolygon(hexagon(16, 16, 13.5), colour);
    c.fillPolygon(hexagon(16, 15, 11), Colour::lighten(colour, 0.25));
    InkStyle s;
    s.top = Rgb{255, 255, 255};
    s.bottom = top ? Rgb{255, 240, 160} : Colour::lighten(colour, 0.7);
    s.outline = true;
    s.outlineColour = Colour::darken(colour, 0.7);
    const std::string text(letters);
    // Single letters use the wide glyph set; two-letter grades such as SS use the tall one.
    if (text.size() == 1) {
        WordGlyphs::centred(c, WordGlyphs::wide, text, 9, s, 1, 4, 1);
    } else {
        WordGlyphs::centred(c, WordGlyphs::tall, text, 9, s, 1, 3);
    }
    if (top) {
        // A little crown of stars above the letters.
        for (int x : {9, 16, 23}) {
            c.set(x, 5, Rgb{255, 255, 255});
            c.set(x - 1, 5, Rgb{255, 230, 120});
            c.set(x + 1, 5, Rgb{255, 230, 120});
            c.set(x, 4, Rgb{255, 230, 120});
            c.set(x, 6, Rgb{255, 230, 120});
        }
    }
}

}  // namespace

int seatCellColour(int seat) {
    static const int kColours[4] = {1, 3, 5, 6};
    // Masking with 3 keeps the index in 0..3: seat 5 reads entry 1, which is colour 3.
    return kColours[seat & 3];
}

Image ranks() {
    Image image(320, 32);
    {
        // The blink: a white-hot badge that covers the grade icon.
        Canvas c(image, 0, 0, 32, 32);
        plate(c, 32, Rgb{200, 230, 255});
        c.fillPolygon(hexagon(16, 16, 15), Rgb{255, 255, 255});
        c.fillPolygon(hexagon(16, 16, 9), Rgb{255, 250, 200});
    }
    // The last two slots both read SS and differ only in colour. Grades from index 6 (S) on get
    // the crown and pale gold lettering.
    const char* kNames[9] = {"F", "E", "D", "C", "B", "A", "S", "SS", "SS"};
    const Rgb kColours[9] = {{120, 124, 136}, {170, 110, 60}, {60, 170, 80},  {40, 170, 190}, {60, 110, 230},
                             {160, 80, 230},  {240, 180, 40}, {255, 120, 40}, {255, 80, 200}};
    for (int g = 0; g < 9; ++g) {
        // Slot g + 1, since slot 0 holds the blink badge.
        Canvas c(image, 32 * (g + 1), 0, 32, 32);
        gradeBadge(c, kNames[g], kColours[g], g >= 6);
    }
    return image;
}

Image multi() {
    Image image(128, 48);
    // Row 0 holds 16 px seat icons at x = 0 to 48, and row 16 holds 32 px labels across the full
    // width. Row 32 holds 8 px garbage cells at x = 0 to 24, with the arrow beside them at x = 32.
    for (int s = 0; s < 4; ++s) {
        const Rgb colour = Palette::cell(seatCellColour(s));
        InkStyle ink;
        ink.top = Rgb{255, 255, 255};
        ink.bottom = Colour::lighten(colour, 0.5);
        ink.outline = true;
        ink.outlineColour = Colour::darken(colour, 0.7);
        // Target icon: the seat number on a plate of its colour.
        Canvas icon(image, 16 * s, 0, 16, 16);
        plate(icon, 16, Colour::darken(colour, 0.15));
        GlyphInk::draw(icon, SmallGlyphs::glyph('1' + s).bold(), 5, 4, ink);
        // Seat label "1P" to "4P".
        Canvas label(image, 32 * s, 16, 32, 16);
        InkStyle lab = ink;
        lab.top = Colour::lighten(colour, 0.6);
        lab.bottom = colour;
        lab.outlineColour = Rgb{12, 12, 24};
        WordGlyphs::centred(label, WordGlyphs::tall, std::to_string(s + 1) + "P", 1, lab);
        // Garbage icon: a settled cell of that seat's garbage colour.
        Canvas junk(image, 8 * s, 32, 8, 8);
        HexCell::draw(junk, 0, 0, colour, HexCell::Look::Locked);
    }
    // The target arrow, pointing right.
    Canvas arrow(image, 32, 32, 16, 16);
    // Drawn in three layers: a dark outline shape, the gold body one pixel inside it, and a pale
    // highlight over the upper half of shaft and head.
    arrow.fillPolygon({{1, 5}, {8, 5}, {8, 1.5}, {15, 8}, {8, 14.5}, {8, 11}, {1, 11}}, Rgb{120, 60, 8});
    arrow.fillPolygon({{2, 6}, {9, 6}, {9, 3.5}, {13.5, 8}, {9, 12.5}, {9, 10}, {2, 10}}, Palette::kGold);
    arrow.fillPolygon({{2, 6}, {9, 6}, {9, 3.5}, {11.5, 6}, {11.5, 7}, {2, 7}}, Rgb{255, 245, 200});
    return image;
}

Image logo() {
    Image image(64, 32);
    Canvas c(image);
    // Three cells of the game's lattice over the name.
    HexCell::draw(c, 22, 2, Rgb{40, 200, 230}, HexCell::Look::Falling);
    HexCell::draw(c, 28, 6, Rgb{244, 200, 48}, HexCell::Look::Falling);
    HexCell::draw(c, 34, 2, Rgb{228, 72, 196}, HexCell::Look::Falling);
    InkStyle s;
    s.top = Rgb{255, 255, 230};
    s.bottom = Rgb{255, 160, 40};
    s.outline = true;
    s.outlineColour = Rgb{70, 24, 8};
    // The name takes the lower 17 rows, under the cells.
    Canvas name(image, 0, 15, 64, 17);
    WordGlyphs::centred(name, WordGlyphs::tall, "LUMBARA", 1, s);
    return image;
}

}  // namespace BadgePainter
