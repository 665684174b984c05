#include "ScreenPainter.h"

#include <algorithm>
#include <cmath>

#include "BackdropPainter.h"
#include "Canvas.h"
#include "Colour.h"
#include "GlyphInk.h"
#include "HexCell.h"
#include "Palette.h"
#include "SmallGlyphs.h"
#include "WordGlyphs.h"

namespace ScreenPainter {

namespace {

// Darkens a rectangle towards a plate, with soft edges, so texts over it read.
void calmPlate(Canvas& c, int x, int y, int w, int h, double strength, Rgb tint) {
    for (int j = y - 6; j < y + h + 6; ++j) {
        for (int i = x - 6; i < x + w + 6; ++i) {
            const double ex =
                std::max({0.0, static_cast<double>(x - i), static_cast<double>(i - (x + w - 1))});
            const double ey =
                std::max({0.0, static_cast<double>(y - j), static_cast<double>(j - (y + h - 1))});
            const double a = strength * std::max(0.0, 1.0 - std::hypot(ex, ey) / 6.0);
            c.set(i, j, Colour::visible(Colour::mix(c.get(i, j), tint, a)));
        }
    }
}

// One cell sprite enlarged by a whole factor.
void bigCell(Canvas& c, int x, int y, int colour, HexCell::Look look, int scale) {
    Image cell(8, 8);
    Canvas cc(cell);
    HexCell::draw(cc, 0, 0, Palette::cell(colour), look);
    for (int j = 0; j < 8 * scale; ++j) {
        for (int i = 0; i < 8 * scale; ++i) {
            const Rgb p = cell.get(i / scale, j / scale);
            if (!p.isBlack()) {
                c.set(x + i, y + j, p);
            }
        }
    }
}

// A settled stack of hexagonal cells, as in a well: a gently rolling
// skyline, cells in patches of one colour like locked pieces.
void mosaic(Canvas& c, int x0, int y0, int columns, int rows, unsigned seed, int scale) {
    unsigned s = seed;
    auto next = [&]() {
        s = s * 1103515245u + 12345u;
        return (s >> 16) & 0x7fffu;
    };
    int height = rows / 2;
    for (int col = 0; col < columns; ++col) {
        height = std::clamp(height + static_cast<int>(next() % 3u) - 1, rows / 3, rows);
        for (int r = rows - height; r < rows; ++r) {
            const unsigned patch = static_cast<unsigned>((col / 2) * 131 + ((r + (col & 1)) / 2) * 71) + seed;
            const int colour = 1 + static_cast<int>((patch * 2654435761u >> 20) % 10u);
            bigCell(c, x0 + 6 * scale * col, y0 + (8 * r + ((col & 1) ? 4 : 0)) * scale, colour,
                    HexCell::Look::Locked, scale);
        }
    }
}

// A falling piece: cells given as (column, half-row) offsets.
void piece(Canvas& c, int x, int y, const int (*cells)[2], int colour, int scale) {
    for (int k = 0; k < 4; ++k) {
        bigCell(c, x + 6 * cells[k][0] * scale, y + 4 * cells[k][1] * scale, colour, HexCell::Look::Falling,
                scale);
    }
}

}  // namespace

Image title() {
    BackdropPainter::Theme t = BackdropPainter::theme(0);
    t.top = Rgb{28, 20, 72};
    t.bottom = Rgb{8, 10, 30};
    t.seed = 41;
    Image image = BackdropPainter::paint(t);
    Canvas c(image);
    // The well of settled cells along the bottom left, and pieces tumbling in.
    mosaic(c, 10, 150, 13, 6, 7, 2);
    static const int kBar[4][2] = {{0, 0}, {1, -1}, {2, -2}, {3, -3}};
    static const int kProp[4][2] = {{0, 0}, {0, -2}, {1, 1}, {-1, 1}};
    static const int kHook[4][2] = {{0, 0}, {0, -2}, {1, -1}, {0, 2}};
    static const int kWave[4][2] = {{0, 0}, {0, -2}, {1, -3}, {-1, 1}};
    piece(c, 64, 118, kBar, 6, 2);
    piece(c, 132, 96, kProp, 3, 2);
    piece(c, 24, 84, kHook, 9, 2);
    piece(c, 266, 100, kWave, 1, 2);
    // The title lettering: gold with a deep outline and a drop shadow.
    Image shadow(320, 60);
    InkStyle s;
    s.top = Rgb{255, 250, 210};
    s.bottom = Rgb{255, 150, 30};
    s.outline = true;
    s.outlineColour = Rgb{90, 30, 10};
    InkStyle dark = s;
    dark.top = dark.bottom = Rgb{12, 8, 28};
    dark.outlineColour = Rgb{12, 8, 28};
    Canvas titleArea(image, 0, 20, 320, 44);
    WordGlyphs::centred(titleArea, WordGlyphs::huge, "LUMBARA", 4, dark, 2, 8, 3);
    WordGlyphs::centred(titleArea, WordGlyphs::huge, "LUMBARA", 1, s, 2, 8);
    // The tag line under it.
    Canvas tag(image, 0, 62, 320, 10);
    InkStyle ts;
    ts.top = Rgb{200, 240, 255};
    ts.bottom = Rgb{110, 180, 255};
    ts.shadow = true;
    ts.shadowColour = Rgb{10, 10, 30};
    WordGlyphs::centred(tag, SmallGlyphs::glyph, "HEXAGONAL FALLING BLOCKS", 1, ts, 1, 3);
    // A calm plate behind the menu (items x 192..271, selector x 184..279,
    // y 128..191).
    calmPlate(c, 180, 124, 104, 72, 0.55, Rgb{8, 8, 24});
    return image;
}

Image optionBackground() {
    BackdropPainter::Theme t = BackdropPainter::theme(0);
    t.top = Rgb{16, 36, 56};
    t.bottom = Rgb{8, 12, 24};
    t.lattice = Rgb{40, 80, 110};
    t.glow = Rgb{40, 90, 140};
    t.seed = 53;
    Image image = BackdropPainter::paint(t);
    Canvas c(image);
    InkStyle s;
    s.top = Rgb{220, 248, 255};
    s.bottom = Rgb{90, 170, 255};
    s.outline = true;
    s.outlineColour = Rgb{10, 24, 60};
    Canvas head(image, 0, 12, 320, 20);
    WordGlyphs::centred(head, WordGlyphs::wide, "OPTION", 2, s, 2, 6);
    // Plates behind the labels: "WindowSize" (20, 50), the sizes on y 70,
    // "  OK  " and "Cancel" at (150, 195) and (150, 210).
    calmPlate(c, 16, 48, 70, 12, 0.6, Rgb{8, 10, 20});
    calmPlate(c, 70, 68, 222, 12, 0.6, Rgb{8, 10, 20});
    calmPlate(c, 144, 193, 50, 27, 0.6, Rgb{8, 10, 20});
    for (int x = 20; x < 300; ++x) {
        c.set(x, 40, Colour::mix(c.get(x, 40), Palette::kAccent, 0.5 * std::sin((x - 20) / 280.0 * M_PI)));
    }
    return image;
}

Image rankingBackground() {
    BackdropPainter::Theme t = BackdropPainter::theme(4);
    t.top = Rgb{48, 32, 12};
    t.bottom = Rgb{14, 10, 16};
    t.lattice = Rgb{110, 84, 40};
    t.glow = Rgb{160, 120, 50};
    t.seed = 67;
    Image image = BackdropPainter::paint(t);
    Canvas c(image);
    // Title band (y 10), difficulty (y 40), headers (y 60), rows from y 85
    // every 20 px: plates under each, alternate rows a touch lighter.
    calmPlate(c, 56, 8, 208, 18, 0.5, Rgb{16, 10, 8});
    calmPlate(c, 96, 38, 128, 18, 0.5, Rgb{16, 10, 8});
    for (int i = 0; i < 5; ++i) {
        const int y = 83 + 20 * i;
        calmPlate(c, 6, y, 308, 18, i % 2 == 0 ? 0.55 : 0.4, Rgb{20, 14, 10});
    }
    for (int x = 8; x < 312; ++x) {
        const double a = 0.7 * std::sin((x - 8) / 304.0 * M_PI);
        c.set(x, 77, Colour::mix(c.get(x, 77), Palette::kGold, a));
        c.set(x, 78, Colour::mix(c.get(x, 78), Rgb{120, 70, 10}, a));
    }
    return image;
}

}  // namespace ScreenPainter
