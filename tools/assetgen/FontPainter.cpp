#include "FontPainter.h"

#include "Canvas.h"
#include "GlyphInk.h"
#include "LargeGlyphs.h"
#include "SmallGlyphs.h"

namespace {

constexpr int kFirst = 32;
constexpr int kLast = 126;
constexpr int kCells = kLast - kFirst + 1;

// The 8 x 8 fonts: the five-column glyph one pixel in from the left, inside
// a dark rim that fills the column before and after it. Text drawn over
// other text (the name-entry lines run over the dimmed score panel) then
// covers what lies around its strokes, and the rims of neighbours meet in
// the 6-pixel advance.
Image smallFont(InkStyle style, Rgb rim) {
    style.outline = true;
    style.outlineColour = rim;
    Image image(kCells * 8, 8);
    for (int c = kFirst + 1; c <= kLast; ++c) {
        Canvas cell(image, (c - kFirst) * 8, 0, 8, 8);
        GlyphInk::draw(cell, SmallGlyphs::glyph(c), 1, 0, style, 0, 6);
    }
    return image;
}

// The 16 x 16 font's glyphs share one centre line, between columns 7 and 8
// of the cell: ink `width` pixels wide starts at this column (an odd width
// lies half a pixel to the left). At a fixed advance the gap between two
// letters then depends on both their widths, not on the left one's alone.
int centredLeft(int width) { return (16 - width) / 2; }

// Whether any pixel in column x of the picture is inked.
bool columnInked(const Image& cell, int x) {
    for (int y = 0; y < cell.height(); ++y) {
        if (!cell.get(x, y).isBlack()) {
            return true;
        }
    }
    return false;
}

// The name wheel's symbols at 16 x 16: delete, end, the frame around the
// wheel's centre and the cursor.
void drawTallSymbol(Canvas& cell, int code, const InkStyle& style) {
    const Rgb ink = style.top;
    const Rgb deep = style.bottom;
    switch (code) {
        case '{': {  // delete: a back key with a cross cut out
            cell.fillPolygon({{0.5, 8}, {5, 3}, {12, 3}, {12, 13}, {5, 13}}, deep);
            cell.fillPolygon({{1.5, 8}, {5.5, 4}, {11, 4}, {11, 12}, {5.5, 12}}, ink);
            for (int i = 0; i < 5; ++i) {
                cell.set(6 + i, 6 + i, Rgb{});
                cell.set(10 - i, 6 + i, Rgb{});
            }
            break;
        }
        case '|': {  // end: the enter mark
            cell.fillRect(9, 3, 3, 7, ink);
            cell.fillRect(4, 8, 8, 3, ink);
            cell.fillPolygon({{0.5, 9.5}, {5, 5}, {5, 14}}, ink);
            cell.fillRect(12, 3, 1, 8, deep);
            cell.fillRect(5, 11, 7, 1, deep);
            break;
        }
        case '}': {  // a square ring in the outer four pixels; the inside stays clear
            for (int i = 0; i < 16; ++i) {
                for (int j = 0; j < 16; ++j) {
                    const bool ring =
                        (i >= 1 && i <= 14 && j >= 1 && j <= 14) && (i <= 2 || i >= 13 || j <= 2 || j >= 13);
                    if (ring) {
                        const bool corner = (i <= 4 || i >= 11) && (j <= 4 || j >= 11);
                        cell.set(i, j, corner ? ink : deep);
                    }
                }
            }
            break;
        }
        case '~': {  // the cursor: a block
            cell.fillRect(1, 1, 11, 14, deep);
            cell.fillRect(2, 2, 9, 12, ink);
            break;
        }
        default:
            break;
    }
}

}  // namespace

namespace FontPainter {

Image font() {
    InkStyle s;
    s.top = Rgb{255, 246, 200};
    s.bottom = Rgb{255, 186, 72};
    s.shadow = true;
    s.shadowColour = Rgb{44, 22, 10};
    return smallFont(s, Rgb{22, 12, 8});
}

Image whiteFont() {
    InkStyle s;
    s.top = Rgb{255, 255, 255};
    s.bottom = Rgb{255, 255, 255};
    s.shadow = true;
    s.shadowColour = Rgb{34, 34, 52};
    return smallFont(s, Rgb{16, 16, 28});
}

Image grayFont() {
    InkStyle s;
    s.top = Rgb{150, 152, 164};
    s.bottom = Rgb{104, 106, 120};
    s.shadow = true;
    s.shadowColour = Rgb{24, 24, 32};
    return smallFont(s, Rgb{12, 12, 16});
}

Image fontEx() {
    Image image(2 * 8, 8);
    Canvas cell(image, 8, 0, 8, 8);
    const Glyph crown = Glyph::fromRows({
        "#..#..#",
        "##.#.##",
        "#######",
        "#######",
        ".#####.",
        ".#####.",
    });
    InkStyle s;
    s.top = Rgb{255, 240, 120};
    s.bottom = Rgb{230, 140, 20};
    s.shadow = true;
    s.shadowColour = Rgb{72, 36, 8};
    GlyphInk::draw(cell, crown, 0, 1, s);
    cell.set(3, 4, Rgb{255, 64, 80});
    cell.set(1, 4, Rgb{120, 220, 255});
    cell.set(5, 4, Rgb{120, 220, 255});
    return image;
}

Image font16() {
    Image image(kCells * 16, 16);
    InkStyle s;
    s.top = Rgb{220, 248, 255};
    s.bottom = Rgb{96, 168, 255};
    s.shadow = true;
    s.shadowColour = Rgb{16, 24, 64};
    for (int c = kFirst + 1; c <= kLast; ++c) {
        const int cellX = (c - kFirst) * 16;
        if (c >= '{') {
            // Painted apart, then moved so that its ink is centred.
            InkStyle symbol = s;
            symbol.top = Rgb{255, 255, 255};
            symbol.bottom = Rgb{90, 200, 255};
            Image painted(16, 16);
            Canvas scratch(painted);
            drawTallSymbol(scratch, c, symbol);
            int first = 0, last = 15;
            while (first < last && !columnInked(painted, first)) {
                ++first;
            }
            while (last > first && !columnInked(painted, last)) {
                --last;
            }
            const int width = last - first + 1;
            image.blit(painted, first, 0, width, 16, cellX + centredLeft(width), 0, true);
            continue;
        }
        // A letter is centred by its strokes; its shadow falls to the right.
        Canvas cell(image, cellX, 0, 16, 16);
        const Glyph g = LargeGlyphs::glyph(c);
        const int x = centredLeft(g.lastColumn() - g.firstColumn() + 1) - g.firstColumn();
        GlyphInk::draw(cell, g, x, 0, s, 0, 13);
    }
    return image;
}

Image fontBig() {
    Image image(kCells * 16, 16);
    InkStyle s;
    s.top = Rgb{255, 252, 214};
    s.bottom = Rgb{255, 150, 24};
    s.shadow = true;
    s.shadowColour = Rgb{96, 36, 8};
    for (int c = kFirst + 1; c <= kLast; ++c) {
        Canvas cell(image, (c - kFirst) * 16, 0, 16, 16);
        GlyphInk::draw(cell, SmallGlyphs::glyph(c).scale2x(), 0, 1, s, 0, 13);
    }
    return image;
}

}  // namespace FontPainter
