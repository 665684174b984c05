// The six bitmap fonts: one row of glyph cells, code 32 (space) first.
// The 8 x 8 fonts share one shape set (the game draws one over another), ink
// kept within the left six columns for the 6-pixel advance.
#pragma once

#include <optional>
#include <string>

#include "Image.h"
#include "PsfFont.h"

class FontPainter {
public:
    // font16 needs the 8 x 16 console font; without it nothing is made.
    static std::optional<FontPainter> create();

    Image font() const;       // "font.bmp": warm gold
    Image whiteFont() const;  // "whitefont.bmp": white, the flash
    Image grayFont() const;   // "font_gray.bmp": grey, the option labels
    Image fontEx() const;     // "font_ex.bmp": only '!' is drawn, the wins crown
    Image font16() const;     // "font16.bmp": 16 x 16, with the name-entry symbols
    Image fontBig() const;    // "font_big.bmp": 16 x 16 big digits

private:
    explicit FontPainter(PsfFont tall) : tall_(std::move(tall)) {}
    PsfFont tall_;
};
