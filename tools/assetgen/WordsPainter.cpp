#include "WordsPainter.h"

#include <cmath>
#include <string>

#include "Canvas.h"
#include "Colour.h"
#include "GlyphInk.h"
#include "Palette.h"
#include "WordGlyphs.h"
#include "shell/Manifest.h"

namespace WordsPainter {

namespace {

InkStyle style(Rgb top, Rgb bottom, Rgb outline) {
    InkStyle s;
    s.top = top;
    s.bottom = bottom;
    s.outline = true;
    s.outlineColour = outline;
    return s;
}

void word(Image& image, int x, int y, int w, const std::string& text, const InkStyle& s) {
    Canvas cell(image, x, y, w, 16);
    WordGlyphs::centred(cell, WordGlyphs::tall, text, 1, s);
}

// The word squeezed towards its middle row: the countdown word appearing.
void squeezed(Image& image, int x, int y, const std::string& text, const InkStyle& s, double height) {
    Image full(80, 16);
    word(full, 0, 0, 80, text, s);
    Canvas cell(image, x, y, 80, 16);
    for (int j = 0; j < 16; ++j) {
        const double src = 7.5 + (j - 7.5) / height;
        const int sj = static_cast<int>(std::lround(src));
        if (sj < 0 || sj > 15) {
            continue;
        }
        for (int i = 0; i < 80; ++i) {
            const Rgb p = full.get(i, sj);
            if (!p.isBlack()) {
                cell.set(i, j, Colour::lighten(p, 0.6 * (1.0 - height)));
            }
        }
    }
}

void selector(Image& image, int frame) {
    Canvas c(image, 160, 16 * frame, 96, 16);
    const double pulse = 0.5 + 0.5 * std::cos(frame * 2 * M_PI / 10);
    const Rgb bright = Colour::mix(Palette::kAccent, Rgb{255, 255, 255}, pulse * 0.7);
    const Rgb deep{16, 70, 110};
    // Everything stays in the 8 px at either end: the middle 80 px lie over
    // the highlighted item and are left black, so nothing crosses its word.
    // A glint runs down the left bracket and up the right one.
    const double glint = frame * 16.0 / 10;
    auto glinted = [&](Rgb base, int j, double at) {
        const double d = std::abs(j - at);
        return d < 3 ? Colour::mix(base, Rgb{255, 255, 255}, 0.9 * (1 - d / 3)) : base;
    };
    // The arrow tips lean one pixel towards the item in the second half of
    // the cycle.
    const int lean = frame < 5 ? 0 : 1;
    for (int side = 0; side < 2; ++side) {
        const int x0 = side == 0 ? 1 : 89;
        const int lip = side == 0 ? 1 : -1;
        const double at = side == 0 ? glint : 15 - glint;
        for (int j = 0; j < 16; ++j) {
            c.set(x0 + (side == 0 ? 0 : 5), j, glinted(deep, j, at));
            c.set(x0 + (side == 0 ? 1 : 4), j, glinted(bright, j, at));
        }
        for (int i = 0; i < 5; ++i) {
            c.set(x0 + (side == 0 ? 1 + i : 4 - i), 0, glinted(bright, 0, at));
            c.set(x0 + (side == 0 ? 1 + i : 4 - i), 15, glinted(bright, 15, at));
        }
        // An arrow tip pointing at the item.
        const int tip = (side == 0 ? x0 + 3 : x0 + 2) + lean * lip;
        for (int k = 0; k < 3; ++k) {
            for (int j = 8 - 3 + k; j <= 7 + 3 - k; ++j) {
                c.set(tip + k * lip, j, k == 2 ? Rgb{255, 255, 255} : bright);
            }
        }
    }
}

}  // namespace

Image paint() {
    Image image(256, 256);
    const char* kMenu[4] = {"SOLO PLAY", "MULTI PLAY", "RANKING", "OPTION"};
    const InkStyle menuNormal = style(Rgb{200, 214, 240}, Rgb{120, 136, 180}, Rgb{16, 20, 44});
    const InkStyle menuLit = style(Rgb{255, 255, 220}, Rgb{255, 176, 40}, Rgb{100, 36, 8});
    for (int i = 0; i < 4; ++i) {
        word(image, 0, 16 * i, 80, kMenu[i], menuNormal);
        word(image, 80, 16 * i, 80, kMenu[i], menuLit);
    }
    for (int k = 0; k < 10; ++k) {
        selector(image, k);
    }
    // Difficulties, each in its own colour: normal, lit and flash forms.
    const Rgb kModeTop[kDifficulties] = {{200, 255, 200}, {200, 230, 255}, {255, 230, 190}, {255, 200, 200}};
    const Rgb kModeLow[kDifficulties] = {{60, 200, 90}, {70, 140, 255}, {255, 140, 30}, {230, 40, 50}};
    const Rgb kModeEdge[kDifficulties] = {{8, 50, 20}, {10, 30, 80}, {90, 40, 8}, {80, 8, 16}};
    for (int i = 0; i < kDifficulties; ++i) {
        word(image, 0, 64 + 16 * i, 80, kDifficultyNames[i],
             style(Colour::mix(kModeTop[i], Rgb{128, 128, 128}, 0.3),
                   Colour::mix(kModeLow[i], Rgb{90, 90, 90}, 0.4), kModeEdge[i]));
        word(image, 0, 128 + 16 * i, 80, kDifficultyNames[i], style(kModeTop[i], kModeLow[i], kModeEdge[i]));
        word(image, 80, 128 + 16 * i, 80, kDifficultyNames[i],
             style(Rgb{255, 255, 255}, Colour::lighten(kModeLow[i], 0.6), kModeLow[i]));
    }
    // The countdown word and its three appearing frames.
    const InkStyle ready = style(Rgb{255, 255, 255}, Rgb{90, 220, 255}, Rgb{8, 40, 80});
    squeezed(image, 80, 64, "READY", ready, 0.2);
    squeezed(image, 80, 80, "READY", ready, 0.5);
    squeezed(image, 80, 96, "READY", ready, 0.8);
    word(image, 80, 112, 80, "READY", ready);
    // The start word, normal and flash.
    word(image, 160, 160, 24, "GO!", style(Rgb{255, 255, 200}, Rgb{255, 120, 20}, Rgb{100, 20, 8}));
    word(image, 160, 176, 24, "GO!", style(Rgb{255, 255, 255}, Rgb{255, 240, 160}, Rgb{255, 120, 20}));
    // Rows words: one to four rows at once; four rows is the game's own name.
    const char* kRows[4] = {"SINGLE", "DOUBLE", "TRIPLE", "LUMBARA!"};
    const Rgb kRowTop[4] = {{220, 240, 255}, {210, 255, 220}, {255, 240, 200}, {255, 255, 230}};
    const Rgb kRowLow[4] = {{90, 160, 255}, {60, 210, 110}, {255, 150, 40}, {255, 80, 200}};
    for (int n = 1; n <= 4; ++n) {
        const int y = 16 * (n + 11);
        word(image, 0, y, 96, kRows[n - 1], style(kRowTop[n - 1], kRowLow[n - 1], Rgb{16, 16, 40}));
        word(image, 96, y, 96, kRows[n - 1], style(Rgb{255, 255, 255}, Rgb{255, 255, 200}, kRowLow[n - 1]));
    }
    return image;
}

}  // namespace WordsPainter
