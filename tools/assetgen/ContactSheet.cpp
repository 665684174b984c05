/*
 * Builds one review image. Mock screens made from the pictures come first, then the pictures
 * themselves, laid out left to right on shelves, enlarged by scaleFor and titled, each overlaid
 * with the dashed outline and label of every catalogue cut whose file name matches its own.
 * writePng saves that image as a temporary BMP and has convert turn it into PNG.
 */
#include "ContactSheet.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <map>

#include "BmpFile.h"
#include "Canvas.h"
#include "ChildProcess.h"
#include "Colour.h"
#include "CutCatalogue.h"
#include "GlyphInk.h"
#include "MockScreens.h"
#include "SmallGlyphs.h"

namespace ContactSheet {

namespace {

constexpr int kSheetWidth = 1560;
constexpr Rgb kSheet{56, 58, 70};

// Examples: a 320x240 background has longest 320 and height over 104, so scale 2; a 64x32 logo
// gets 4; an 8-pixel-tall font strip gets 2 whatever its width.
int scaleFor(const Image& img) {
    const int longest = std::max(img.width(), img.height());
    if (img.height() <= 8) {
        return 2;
    }
    if (longest <= 128) {
        return 4;
    }
    if (longest <= 440) {
        return img.height() <= 104 ? 3 : 2;
    }
    return 1;
}

Rgb outlineColour(const Cut& cut) {
    switch (cut.draw) {
        case Cut::Draw::Opaque:
            return Rgb{255, 80, 80};
        case Cut::Draw::Alpha:
            return Rgb{80, 255, 120};
        case Cut::Draw::Additive:
            return Rgb{255, 220, 60};
    }
    return Rgb{255, 255, 255};
}

void label(Canvas& c, int x, int y, const std::string& text, Rgb colour) {
    InkStyle s;
    s.top = s.bottom = colour;
    s.shadow = true;
    s.shadowColour = Rgb{8, 8, 8};
    GlyphInk::drawString(c, SmallGlyphs::glyph, text, x, y, 1, 3, s);
}

}  // namespace

Image compose(const std::vector<NamedImage>& pictures) {
    std::vector<NamedImage> images = MockScreens::compose(pictures);
    images.insert(images.end(), pictures.begin(), pictures.end());
    // The Cut pointers point into the catalogue's static vector, which lives for the whole
    // program.
    std::map<std::string, std::vector<const Cut*>> cutsByFile;
    for (const Cut& cut : CutCatalogue::all()) {
        cutsByFile[cut.file].push_back(&cut);
    }
    // Shelf layout: panels left to right, a new shelf when the row is full.
    struct Placed {
        const NamedImage* img;
        int x, y, scale;
    };
    std::vector<Placed> placed;
    int x = 8, y = 8, shelf = 0;
    for (const NamedImage& n : images) {
        const int s = scaleFor(n.image);
        const std::string title =
            n.file + "  " + std::to_string(n.image.width()) + "x" + std::to_string(n.image.height());
        const int w = std::max(n.image.width() * s, GlyphInk::measureString(SmallGlyphs::glyph, title, 1, 3));
        const int h = n.image.height() * s + 12;
        // A panel that would cross the right margin starts a new shelf below the tallest panel so
        // far, unless it is already first in its row.
        if (x + w > kSheetWidth - 8 && x > 8) {
            x = 8;
            y += shelf + 10;
            shelf = 0;
        }
        placed.push_back({&n, x, y, s});
        x += w + 12;
        shelf = std::max(shelf, h);
    }
    // The height is known only after layout: the last shelf's bottom plus an 8-pixel margin.
    Image sheet(kSheetWidth, y + shelf + 8, kSheet);
    Canvas c(sheet);
    for (const Placed& p : placed) {
        const Image& img = p.img->image;
        label(c, p.x, p.y,
              p.img->file + "  " + std::to_string(img.width()) + "x" + std::to_string(img.height()),
              Rgb{255, 255, 255});
        const int top = p.y + 12;
        // Nearest-neighbour enlargement: each source pixel becomes a scale by scale block.
        for (int j = 0; j < img.height() * p.scale; ++j) {
            for (int i = 0; i < img.width() * p.scale; ++i) {
                c.set(p.x + i, top + j, img.get(i / p.scale, j / p.scale));
            }
        }
        std::map<std::pair<int, int>, int> labelsAt;  // cuts sharing a corner stack their labels
        for (const Cut* cut : cutsByFile[p.img->file]) {
            const Rgb col = outlineColour(*cut);
            const int cx = p.x + cut->x * p.scale, cy = top + cut->y * p.scale;
            const int cw = cut->w * p.scale, ch = cut->h * p.scale;
            // Dashed outline: every other pixel along each edge, blended at 0.8 so the picture
            // shows through.
            for (int i = 0; i < cw; i += 2) {
                c.blend(cx + i, cy, col, 0.8);
                c.blend(cx + i, cy + ch - 1, col, 0.8);
            }
            for (int j = 0; j < ch; j += 2) {
                c.blend(cx, cy + j, col, 0.8);
                c.blend(cx + cw - 1, cy + j, col, 0.8);
            }
            const int textWidth = GlyphInk::measureString(SmallGlyphs::glyph, cut->label, 1, 3);
            // A label needs 4 pixels of spare width, 12 of height and more than one character, so
            // single-character font cells stay unlabelled; labels sharing a corner stack 9 pixels
            // apart.
            if (cw >= textWidth + 4 && ch >= 12 && cut->label.size() > 1) {
                const int row = labelsAt[{cut->x, cut->y}]++;
                label(c, cx + 2, cy + 2 + 9 * row, cut->label, col);
            }
        }
    }
    return sheet;
}

bool writePng(const std::string& pngPath, const std::vector<NamedImage>& images) {
    char temp[] = "/tmp/assetgen-sheet-XXXXXX";
    // mkstemp creates a unique empty file; only its name is passed on, so the descriptor is closed
    // at once.
    const int fd = mkstemp(temp);
    if (fd < 0) {
        return false;
    }
    close(fd);
    const std::string bmp = std::string(temp);
    // "bmp:" gives convert the format, since the temporary name has no extension; convert runs
    // only when the BMP was written.
    bool ok =
        BmpFile::write(bmp, compose(images)) && ChildProcess::run({"convert", "bmp:" + bmp, pngPath}) == 0;
    // The temporary file is removed on success and failure alike.
    std::remove(bmp.c_str());
    if (!ok) {
        std::fprintf(stderr, "assetgen: cannot write the contact sheet %s (ImageMagick's convert)\n",
                     pngPath.c_str());
    }
    return ok;
}

}  // namespace ContactSheet
