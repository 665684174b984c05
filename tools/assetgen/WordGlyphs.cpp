#include "WordGlyphs.h"

#include "SmallGlyphs.h"

namespace WordGlyphs {

Glyph tall(int code) { return SmallGlyphs::glyph(code).bold().stretched(1, 2); }

Glyph wide(int code) { return SmallGlyphs::glyph(code).scale2x().bold(); }

Glyph huge(int code) { return SmallGlyphs::glyph(code).scale2x().scale2x(); }

void centred(Canvas& canvas, Glyph (*source)(int), const std::string& text, int y, const InkStyle& style,
             int gap, int spaceWidth, int shiftX) {
    const int w = GlyphInk::measureString(source, text, gap, spaceWidth);
    GlyphInk::drawString(canvas, source, text, (canvas.width() - w) / 2 + shiftX, y, gap, spaceWidth, style);
}

}  // namespace WordGlyphs
