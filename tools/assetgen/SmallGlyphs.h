// The game's own small pixel font: 5 x 7 capitals and digits, lower case
// with descenders in an eighth row. Codes 32 to 126; '{' and '|' are the
// name wheel's delete and end symbols.
#pragma once

#include "Glyph.h"

namespace SmallGlyphs {

// A 5 x 8 glyph; a blank glyph for codes outside 32..126.
Glyph glyph(int code);

}  // namespace SmallGlyphs
