/*
 * Inks glyphs onto a canvas in three layers: outline first, then shadow, then the gradient fill,
 * so each later layer paints over the earlier ones. drawString walks a string through a glyph
 * source, drawing each glyph and moving right by its ink width plus the gap. measureString repeats
 * the same advance arithmetic without drawing, so for non-empty text the two widths agree.
 */
#include "GlyphInk.h"

#include "Colour.h"

namespace GlyphInk {

void draw(Canvas& canvas, const Glyph& g, int x, int y, const InkStyle& style, int gy0, int gy1) {
    // A negative gy1, which is the default -1, makes the gradient reach the glyph's last row.
    if (gy1 < 0) {
        gy1 = g.height - 1;
    }
    if (style.outline) {
        // The loops run one pixel past each side so the outline can ring ink on the glyph's own
        // border, which means g.at is queried outside the glyph's box here.
        for (int j = -1; j <= g.height; ++j) {
            for (int i = -1; i <= g.width; ++i) {
                if (g.at(i, j)) {
                    continue;
                }
                bool near = false;
                for (int dy = -1; dy <= 1 && !near; ++dy) {
                    for (int dx = -1; dx <= 1 && !near; ++dx) {
                        near = g.at(i + dx, j + dy);
                    }
                }
                if (near) {
                    canvas.set(x + i, y + j, style.outlineColour);
                }
            }
        }
    }
    if (style.shadow) {
        for (int j = 0; j < g.height; ++j) {
            for (int i = 0; i < g.width; ++i) {
                // Shadow is placed only where the pixel down and to the right is not ink, so it
                // lands beside the fill, never under it.
                if (g.at(i, j) && !g.at(i + 1, j + 1)) {
                    canvas.set(x + i + 1, y + j + 1, style.shadowColour);
                }
            }
        }
    }
    for (int j = 0; j < g.height; ++j) {
        // t runs from 0 at row gy0 to 1 at row gy1 and is clamped to that range; for gy0 0, gy1 7
        // and row 3, t is 3/7. When gy1 is not above gy0, every row takes the top colour.
        const double t = gy1 > gy0 ? static_cast<double>(j - gy0) / (gy1 - gy0) : 0.0;
        const Rgb c = Colour::mix(style.top, style.bottom, t < 0 ? 0 : (t > 1 ? 1 : t));
        for (int i = 0; i < g.width; ++i) {
            if (g.at(i, j)) {
                canvas.set(x + i, y + j, c);
            }
        }
    }
}

int measureString(const std::function<Glyph(int)>& source, const std::string& text, int gap, int spaceWidth) {
    int w = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const Glyph g = source(static_cast<unsigned char>(text[i]));
        // A glyph with no ink counts as spaceWidth; any other glyph's width is its last inked
        // column plus one, so trailing blank columns add nothing.
        const int ink = g.empty() ? spaceWidth : g.lastColumn() + 1;
        // No gap follows the last character: "AB" with ink widths 5 and 4 and a gap of 1 measures
        // 5 + 1 + 4 = 10.
        w += ink + (i + 1 < text.size() ? gap : 0);
    }
    return w;
}

int drawString(Canvas& canvas, const std::function<Glyph(int)>& source, const std::string& text, int x, int y,
               int gap, int spaceWidth, const InkStyle& style) {
    int at = x;
    for (size_t i = 0; i < text.size(); ++i) {
        const Glyph g = source(static_cast<unsigned char>(text[i]));
        if (g.empty()) {
            at += spaceWidth + gap;
            continue;
        }
        draw(canvas, g, at, y, style);
        at += g.lastColumn() + 1 + gap;
    }
    // Takes back the gap added after the last glyph, so the result matches measureString for
    // non-empty text.
    return at - gap - x;
}

}  // namespace GlyphInk
