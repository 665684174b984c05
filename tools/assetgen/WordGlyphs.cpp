/*
 * Grows display letters from the small font. tall thickens a letter and doubles its height, with M
 * and W drawn bold by hand. wide doubles the letter with scale2x before thickening, and huge
 * doubles it twice. centred measures a string and draws it so that it sits in the middle of the
 * canvas.
 */
#include "WordGlyphs.h"

#include "SmallGlyphs.h"

namespace WordGlyphs {

Glyph tall(int code) {
    // M and W lose their middle strokes when thickened; they are drawn bold
    // from the start.
    if (code == 'M') {
        // Seven columns, two-pixel strokes and a blank last row, so this letter matches thickened
        // ones once stretched.
        return Glyph::fromRows(
                   {"##...##", "###.###", "#######", "##.#.##", "##...##", "##...##", "##...##", "......."})
            .stretched(1, 2);
    }
    if (code == 'W') {
        return Glyph::fromRows(
                   {"##...##", "##...##", "##...##", "##.#.##", "#######", "###.###", "##...##", "......."})
            .stretched(1, 2);
    }
    return SmallGlyphs::glyph(code).bold().stretched(1, 2);
}

Glyph wide(int code) { return SmallGlyphs::glyph(code).scale2x().bold(); }

Glyph huge(int code) { return SmallGlyphs::glyph(code).scale2x().scale2x(); }

void centred(Canvas& canvas, Glyph (*source)(int), const std::string& text, int y, const InkStyle& style,
             int gap, int spaceWidth, int shiftX) {
    const int w = GlyphInk::measureString(source, text, gap, spaceWidth);
    // Integer halving rounds down, so an odd leftover pixel falls on the right; for example, text
    // 47 wide in 80 starts at x = 16.
    GlyphInk::drawString(canvas, source, text, (canvas.width() - w) / 2 + shiftX, y, gap, spaceWidth, style);
}

}  // namespace WordGlyphs
