/*
 * Loads a PSF1 console font into its glyph bitmaps and a map from code point to glyph index. load
 * inflates the whole gzip file and hands the bytes to parse, and glyph looks a code point up in
 * that map and expands one byte per row into an 8-pixel-wide glyph.
 */
#include "PsfFont.h"

#include <zlib.h>

std::optional<PsfFont> PsfFont::load(const std::string& gzPath) {
    gzFile file = gzopen(gzPath.c_str(), "rb");
    if (file == nullptr) {
        return std::nullopt;
    }
    std::vector<unsigned char> bytes;
    unsigned char buffer[16384];
    int got = 0;
    while ((got = gzread(file, buffer, sizeof buffer)) > 0) {
        bytes.insert(bytes.end(), buffer, buffer + got);
    }
    // gzread gives 0 at the end and a negative count on error, so a read that fails partway yields
    // nothing.
    const bool ok = got == 0;
    gzclose(file);
    if (!ok) {
        return std::nullopt;
    }
    return parse(bytes);
}

std::optional<PsfFont> PsfFont::parse(const std::vector<unsigned char>& bytes) {
    if (bytes.size() < 4 || bytes[0] != 0x36 || bytes[1] != 0x04) {
        return std::nullopt;
    }
    PsfFont font;
    const int mode = bytes[2];
    font.height_ = bytes[3];
    // Mode bit 0 selects 512 glyphs; with 256 glyphs of height 16, the bitmaps take 4096 bytes
    // after the 4-byte header.
    font.glyphCount_ = (mode & 1) ? 512 : 256;
    const size_t glyphBytes = static_cast<size_t>(font.glyphCount_) * font.height_;
    if (font.height_ == 0 || bytes.size() < 4 + glyphBytes) {
        return std::nullopt;
    }
    font.glyphs_.assign(bytes.begin() + 4, bytes.begin() + 4 + static_cast<long>(glyphBytes));
    if (mode & 2) {
        // Unicode table: for each glyph, 16-bit code points up to 0xFFFF;
        // 0xFFFE starts sequences, which are skipped.
        size_t at = 4 + glyphBytes;
        int index = 0;
        bool inSequence = false;
        // Stops at the table's end or once every glyph's 0xFFFF terminator is read; an odd
        // trailing byte is ignored.
        while (at + 1 < bytes.size() && index < font.glyphCount_) {
            const int v = bytes[at] | (bytes[at + 1] << 8);
            at += 2;
            if (v == 0xFFFF) {
                ++index;
                inSequence = false;
            } else if (v == 0xFFFE) {
                inSequence = true;
            } else if (!inSequence) {
                // emplace keeps the first glyph listed for a code point.
                font.unicode_.emplace(v, index);
            }
        }
    } else {
        // Without a table, each glyph's index is its own code.
        for (int i = 0; i < font.glyphCount_; ++i) {
            font.unicode_.emplace(i, i);
        }
    }
    return font;
}

Glyph PsfFont::glyph(int codePoint) const {
    Glyph g(8, height_);
    auto it = unicode_.find(codePoint);
    // An unmapped code gives a blank glyph of the font's height.
    if (it == unicode_.end()) {
        return g;
    }
    const size_t base = static_cast<size_t>(it->second) * height_;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < 8; ++x) {
            // Bit 7 of each row byte is the leftmost pixel.
            g.put(x, y, (glyphs_[base + y] & (0x80 >> x)) != 0);
        }
    }
    return g;
}
