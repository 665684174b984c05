// The six bitmap fonts: one row of glyph cells, code 32 (space) first.
// The 8 x 8 fonts share one shape set (the game draws one over another), ink
// kept within the left seven columns for the 6-pixel advance.
#pragma once

#include "Image.h"

namespace FontPainter {

Image font();       // "font.bmp": warm gold
Image whiteFont();  // "whitefont.bmp": white, the flash
Image grayFont();   // "font_gray.bmp": grey, the option labels
Image fontEx();     // "font_ex.bmp": only '!' is drawn, the wins crown
Image font16();     // "font16.bmp": 16 x 16, centred in their cells, with the name-entry symbols
Image fontBig();    // "font_big.bmp": 16 x 16 big digits

}  // namespace FontPainter
