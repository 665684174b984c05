// Puts glyph shapes onto a canvas in colour: a vertical gradient fill with an
// optional drop shadow and outline, the look of every text in the game.
#pragma once

#include <functional>
#include <string>

#include "Canvas.h"
#include "Glyph.h"

struct InkStyle {
    Rgb top{255, 255, 255};
    Rgb bottom{255, 255, 255};
    bool shadow = false;
    Rgb shadowColour{24, 24, 32};
    bool outline = false;
    Rgb outlineColour{24, 24, 32};
};

namespace GlyphInk {

// Draws g with its top-left at (x, y); the gradient spans rows gy0..gy1 of
// the glyph (default: the whole glyph).
void draw(Canvas& canvas, const Glyph& g, int x, int y, const InkStyle& style, int gy0 = 0, int gy1 = -1);

// Lays out a string: glyphs from source, advance = glyph ink width + gap
// (a blank advances by spaceWidth). Returns the width used.
int drawString(Canvas& canvas, const std::function<Glyph(int)>& source, const std::string& text, int x, int y,
               int gap, int spaceWidth, const InkStyle& style);
int measureString(const std::function<Glyph(int)>& source, const std::string& text, int gap, int spaceWidth);

}  // namespace GlyphInk
