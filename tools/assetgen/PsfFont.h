// Reads a PC screen font (version 1, as gzip-compressed by Debian's
// console-setup-linux) and gives the glyph of a character code through the
// font's own Unicode table.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Glyph.h"

class PsfFont {
public:
    // Nothing when the file cannot be read or is not a PSF1 font.
    static std::optional<PsfFont> load(const std::string& gzPath);
    static std::optional<PsfFont> parse(const std::vector<unsigned char>& bytes);

    int width() const { return 8; }
    int height() const { return height_; }
    // The glyph of a Unicode code point (ASCII codes are their own code
    // points); a blank glyph when the font has none.
    Glyph glyph(int codePoint) const;

private:
    int height_ = 0;
    std::vector<unsigned char> glyphs_;
    int glyphCount_ = 0;
    std::map<int, int> unicode_;
};

// The console fonts the generator rasterises.
constexpr const char* kConsoleFont8 = "/usr/share/consolefonts/Lat15-VGA8.psf.gz";
constexpr const char* kConsoleFont16 = "/usr/share/consolefonts/Lat15-VGA16.psf.gz";
