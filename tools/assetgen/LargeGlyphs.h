// The 16 x 16 font's letters: two-pixel strokes, drawn at full width and
// doubled in height. Codes 32 to 122; the name wheel's symbols above 'z'
// are painted by the font painter itself.
#pragma once

#include "Glyph.h"

namespace LargeGlyphs {

// The glyph of a code, at most 12 x 16; blank outside 32..122.
Glyph glyph(int code);

}  // namespace LargeGlyphs
