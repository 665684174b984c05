// The display lettering of menu words, labels and titles, grown from the
// small font: bold, and stretched two or four times.
#pragma once

#include <string>

#include "Canvas.h"
#include "Glyph.h"
#include "GlyphInk.h"

namespace WordGlyphs {

// 6 x 16 letters (capitals 14 high) for 16-pixel words.
Glyph tall(int code);
// 12 x 16 smoothed letters for headings.
Glyph wide(int code);
// 20 x 32 smoothed letters for the title.
Glyph huge(int code);

// Draws text centred in the canvas horizontally at row y with 1 px gaps.
void centred(Canvas& canvas, Glyph (*source)(int), const std::string& text, int y, const InkStyle& style,
             int gap = 1, int spaceWidth = 3, int shiftX = 0);

}  // namespace WordGlyphs
