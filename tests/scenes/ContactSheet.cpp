/*
 * Lays the added pictures out on one sheet in shelves, each under its title written with the font
 * picture, and outlines every recorded cut over it in the colours of its blend bits. compose first
 * walks the entries to place them and learn the sheet's height, then fills the background, writes
 * the colour key along the top margin, and draws each picture enlarged pixel by pixel with its
 * outlines on top.
 */
#include "ContactSheet.h"

#include <algorithm>

#include "CutRecorder.h"

namespace {

constexpr int kSheetWidth = 1560;
constexpr int kMargin = 8;
constexpr int kGap = 12;
constexpr int kTitleHeight = 12;
constexpr std::uint32_t kBackground = 0x383A46;
constexpr std::uint32_t kWhite = 0xFFFFFF;

struct BlendColour {
    CutBlend blend;
    std::uint32_t colour;
    const char* name;
};
constexpr BlendColour kBlendColours[] = {
    {CutBlend::Opaque, 0xFF5050, "opaque"},
    {CutBlend::Alpha, 0x50FF78, "alpha"},
    {CutBlend::Additive, 0xFFDC3C, "additive"},
};

// Small pictures are shown larger, the full-screen ones as they are.
int scaleFor(const kit::Surface& picture) {
    const int longest = std::max(picture.width(), picture.height());
    // A picture 8 high or less takes 2 whatever its width; otherwise 128x64 gives 4, 320x96 gives
    // 3, 320x240 gives 2, and a longest side over 440 gives 1.
    if (picture.height() <= 8) {
        return 2;
    }
    if (longest <= 128) {
        return 4;
    }
    if (longest <= 440) {
        return picture.height() <= 104 ? 3 : 2;
    }
    return 1;
}

// Six pixels per character, as write advances them, plus 2 for the shadow; "AB" is 14 wide.
int textWidth(const std::string& text) { return 6 * static_cast<int>(text.size()) + 2; }

// Blends each channel with b weighted out of 256: with bWeight 205, a channel of 0 in a and 255 in
// b gives (255 * 205) >> 8 = 204.
std::uint32_t mix(std::uint32_t a, std::uint32_t b, int bWeight) {
    std::uint32_t out = 0;
    for (int shift : {0, 8, 16}) {
        const int ca = static_cast<int>((a >> shift) & 0xFF);
        const int cb = static_cast<int>((b >> shift) & 0xFF);
        out |= static_cast<std::uint32_t>((ca * (256 - bWeight) + cb * bWeight) >> 8) << shift;
    }
    return out;
}

class Canvas {
public:
    explicit Canvas(kit::Surface& s) : s_(s) {}
    // Pixels off the surface are dropped, so titles and outlines past an edge are clipped rather
    // than written out of range.
    void set(int x, int y, std::uint32_t c) {
        if (x >= 0 && y >= 0 && x < s_.width() && y < s_.height()) {
            s_.row(y)[x] = c;
        }
    }
    // Has no bounds check; outline asks inside first.
    std::uint32_t get(int x, int y) const { return s_.at(x, y); }
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < s_.width() && y < s_.height(); }

private:
    kit::Surface& s_;
};

// A pixel of a letter's stroke, not of its dark rim.
bool stroke(std::uint32_t p) { return std::max({(p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF}) >= 96; }

// The font's strokes in one colour, with a dark shadow below right.
void write(Canvas& c, const kit::Surface& font, int x, int y, const std::string& text, std::uint32_t colour) {
    // Pass 0 puts the near-black shadow one pixel down and right, pass 1 the strokes over it, so
    // the shadow never covers a letter.
    for (int pass = 0; pass < 2; ++pass) {
        const int d = pass == 0 ? 1 : 0;
        for (std::size_t k = 0; k < text.size(); ++k) {
            // Characters below the space give a negative cell and are skipped by the cellX check
            // below.
            const int code = static_cast<unsigned char>(text[k]);
            const int cellX = 8 * (code - 32);
            for (int j = 0; j < 8; ++j) {
                for (int i = 0; i < 8; ++i) {
                    if (cellX >= 0 && cellX + i < font.width() && j < font.height() &&
                        stroke(font.at(cellX + i, j))) {
                        c.set(x + 6 * static_cast<int>(k) + i + d, y + j + d, pass == 0 ? 0x080808 : colour);
                    }
                }
            }
        }
    }
}

// A dashed outline; each dash takes the next of the colours.
void outline(Canvas& c, int x, int y, int w, int h, const std::vector<std::uint32_t>& colours) {
    // The dash count runs on across all four sides, so the colours keep alternating around the
    // whole outline, one dot every other pixel.
    int dash = 0;
    auto dot = [&](int px, int py) {
        if (c.inside(px, py)) {
            c.set(px, py, mix(c.get(px, py), colours[static_cast<std::size_t>(dash) % colours.size()], 205));
        }
        ++dash;
    };
    for (int i = 0; i < w; i += 2) {
        dot(x + i, y);
        dot(x + i, y + h - 1);
    }
    for (int j = 0; j < h; j += 2) {
        dot(x, y + j);
        dot(x + w - 1, y + j);
    }
}

}  // namespace

void ContactSheet::add(const std::string& title, const kit::Surface& picture,
                       const std::vector<std::pair<Rect, int>>& cuts) {
    // Only the picture's address is kept: it must outlive compose.
    entries_.push_back({title, &picture, cuts});
}

kit::Surface ContactSheet::compose() const {
    struct Placed {
        const Entry* entry;
        int x, y, scale;
    };
    // Shelves: pictures left to right, a new shelf when the row is full,
    // under one line that keys the colours.
    std::vector<Placed> placed;
    // The first shelf starts below the key line: 8 + 12 + 12 = 32.
    int x = kMargin, y = kMargin + kTitleHeight + kGap, shelf = 0;
    for (const Entry& e : entries_) {
        const int s = scaleFor(*e.picture);
        const int w = std::max(e.picture->width() * s, textWidth(e.title));
        // The x > kMargin test puts an entry wider than the sheet alone on its shelf, clipped,
        // instead of wrapping it again.
        if (x + w > kSheetWidth - kMargin && x > kMargin) {
            x = kMargin;
            y += shelf + kGap;
            shelf = 0;
        }
        placed.push_back({&e, x, y, s});
        x += w + kGap;
        shelf = std::max(shelf, e.picture->height() * s + kTitleHeight);
    }
    // The height ends at the last shelf; with no entries it is 8 + 12 + 12 + 8 = 40.
    kit::Surface sheet(kSheetWidth, y + shelf + kMargin);
    sheet.fill(kBackground);
    Canvas c(sheet);

    int keyX = kMargin;
    write(c, font_, keyX, kMargin, "rectangles the game cuts, drawn:", kWhite);
    keyX += textWidth("rectangles the game cuts, drawn: ");
    for (const BlendColour& b : kBlendColours) {
        write(c, font_, keyX, kMargin, b.name, b.colour);
        keyX += textWidth(b.name) + 8;
    }

    for (const Placed& p : placed) {
        const kit::Surface& picture = *p.entry->picture;
        write(c, font_, p.x, p.y, p.entry->title, kWhite);
        const int top = p.y + kTitleHeight;
        for (int j = 0; j < picture.height() * p.scale; ++j) {
            for (int i = 0; i < picture.width() * p.scale; ++i) {
                c.set(p.x + i, top + j, picture.at(i / p.scale, j / p.scale));
            }
        }
        for (const auto& [rect, blends] : p.entry->cuts) {
            std::vector<std::uint32_t> colours;
            for (const BlendColour& b : kBlendColours) {
                // Only the three known bits pick colours; a cut with none of them, or with an
                // empty rectangle, gets no outline.
                if ((blends & static_cast<int>(b.blend)) != 0) {
                    colours.push_back(b.colour);
                }
            }
            if (!colours.empty() && rect.w > 0 && rect.h > 0) {
                outline(c, p.x + rect.x * p.scale, top + rect.y * p.scale, rect.w * p.scale, rect.h * p.scale,
                        colours);
            }
        }
    }
    return sheet;
}
