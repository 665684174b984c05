/*
 * Composes mock-up screenshots from the generated pictures, each looked up by file name, showing
 * them in the game's layouts. A Screen holds a 320 x 240 canvas and draws rectangles cut from the
 * named images onto it, skipping black and blending in opaque, alpha or additive mode. Each layout
 * function paints one screen with fixed sample data. compose indexes the list by file name, runs
 * each layout and returns the results under captions.
 */
#include "MockScreens.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>

#include "Colour.h"
#include "board/BuiltinData.h"

namespace MockScreens {

namespace {

class Screen {
public:
    // images_ is kept by reference, so the map must outlive the Screen; the canvas starts all
    // black.
    explicit Screen(const std::map<std::string, const Image*>& images) : images_(images), image_(320, 240) {}

    enum class Mode { Opaque, Alpha, Add };

    // A file that is not in the map draws nothing, so a missing picture leaves a gap instead of
    // failing.
    void draw(const std::string& file, int sx, int sy, int w, int h, int dx, int dy, Mode mode = Mode::Opaque,
              int param = 255) {
        auto it = images_.find(file);
        if (it == images_.end()) {
            return;
        }
        const Image& src = *it->second;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                if (!src.contains(sx + x, sy + y) || !image_.contains(dx + x, dy + y)) {
                    continue;
                }
                const Rgb s = src.get(sx + x, sy + y);
                // Black source pixels are skipped in every mode, since black is the colour key.
                if (s.isBlack()) {
                    continue;
                }
                const Rgb d = image_.get(dx + x, dy + y);
                Rgb out = s;
                // In alpha mode, a param of 255 or more copies the source plainly, 128 mixes about
                // halfway from screen to source, and a negative param counts as 0.
                if (mode == Mode::Alpha && param < 255) {
                    out = Colour::mix(d, s, std::max(0, param) / 255.0);
                } else if (mode == Mode::Add) {
                    // Add mode scales the source by param / 255 before adding it, so a param of
                    // 120 adds a little under half.
                    out = Colour::add(d, Colour::scale(s, param / 255.0));
                }
                image_.set(dx + x, dy + y, out);
            }
        }
    }

    // Stretched by `scale` (nearest pixel), as the multi-player wells are.
    void drawScaled(const std::string& file, int sx, int sy, int w, int h, int dx, int dy, double scale,
                    Mode mode = Mode::Opaque, int param = 255) {
        auto it = images_.find(file);
        if (it == images_.end()) {
            return;
        }
        // The rectangle is first copied out so that scaling reads a w x h picture from (0, 0);
        // parts beyond the source stay black and are later skipped.
        Image part(w, h);
        part.blit(*it->second, sx, sy, w, h, 0, 0);
        // The output size truncates: 80 x 160 at 0.85 gives 68 x 136.
        const int ow = static_cast<int>(w * scale), oh = static_cast<int>(h * scale);
        Image scaled(ow, oh);
        for (int y = 0; y < oh; ++y) {
            for (int x = 0; x < ow; ++x) {
                // Nearest pixel: output x maps back to x / scale, truncated, so x = 10 at 0.85
                // reads source pixel 11.
                scaled.set(x, y, part.get(static_cast<int>(x / scale), static_cast<int>(y / scale)));
            }
        }
        // The scaled part is drawn through a temporary Screen that starts from a copy of this
        // canvas, so the same keying and blend modes apply; the result is then copied back.
        std::map<std::string, const Image*> one{{"part", &scaled}};
        Screen inner(one);
        inner.image_ = image_;
        inner.draw("part", 0, 0, ow, oh, dx, dy, mode, param);
        image_ = inner.image_;
    }

    void text(const std::string& font, int x, int y, const std::string& s, int cell = 8, int advance = 6) {
        for (std::size_t i = 0; i < s.size(); ++i) {
            // Each font is one row of cell-wide glyphs starting at code 32, so code 65 with cell 8
            // sits at x = 264; glyphs are placed advance apart, which may be less than cell.
            draw(font, (static_cast<unsigned char>(s[i]) - 32) * cell, 0, cell, cell,
                 x + static_cast<int>(i) * advance, y);
        }
    }

    Image take() { return image_; }

private:
    const std::map<std::string, const Image*>& images_;
    Image image_;
};

// A settled stack with a few holes, as cell values by (column, row).
int stackCell(int c, int r) {
    if (r < 13) {
        return 0;
    }
    // A fixed hash of column and row makes the holes and colours the same on every run; h < 3
    // leaves about 3 cells in 97 empty.
    const unsigned h = static_cast<unsigned>(c * 7919 + r * 104729) % 97u;
    // Each column's surface starts between rows 13 and 16.
    const int top = 13 + static_cast<int>((static_cast<unsigned>(c) * 37u) % 4u);
    if (r < top || h < 3) {
        return 0;
    }
    // Filled cells take values 1 to 10.
    return 1 + static_cast<int>(h % 10u);
}

Image solo(const std::map<std::string, const Image*>& images) {
    Screen s(images);
    // F only selects a row of blocks.bmp below: (5 / 4 + 2) % 8 = 3, so the source row is at y =
    // 48.
    const int X = 112, Y = 0, F = 5;
    s.draw("bg03.bmp", 0, 0, 320, 240, 0, 0);
    s.draw("blank.bmp", 0, 0, 80, 160, X + 8, Y + 48, Screen::Mode::Alpha, 128);
    // Columns are 6 px apart and each half-row step h is 4 px, so a cell spans two steps.
    auto px = [&](int c, int h) { return std::make_pair(X + 8 + 6 * c, Y + 44 + 4 * h); };
    // A cell sits only on steps of its column's parity: column 1 at h = 3 maps to stack row 1,
    // while h = 2 gives 0.
    auto valueAt = [&](int c, int h) { return ((h - (c & 1)) & 1) ? 0 : stackCell(c, (h - (c & 1)) / 2); };
    for (int h = 0; h < 40; ++h) {
        for (int c = 0; c < 13; ++c) {
            if (valueAt(c, h) != 0) {
                const auto [x, y] = px(c, h);
                // All glows go down in a pass before any cell is drawn, so the opaque cells drawn
                // next cover the glows' centres.
                s.draw("blocks.bmp", 16 * ((h / 2) % 4 + 2), 88, 9, 10, x - 1, y - 1, Screen::Mode::Add);
            }
        }
    }
    for (int h = 0; h < 40; ++h) {
        for (int c = 0; c < 13; ++c) {
            const int v = valueAt(c, h);
            const auto [x, y] = px(c, h);
            // Empty cells are drawn too, from the strip's first 8 px (v = 0).
            s.draw("blocks.bmp", 8 * v, 72, 8, 8, x, y);
            if (v != 0) {
                s.draw("blocks.bmp", 112 + 8 * (c & 1), 24 + 8 * ((F / 4 + 2) % 8), 8, 8, x, y,
                       Screen::Mode::Add);
            }
        }
    }
    const int next = 3, piece = 8;
    // The next-piece box is cut 40 px per piece, one past the piece number.
    s.draw("blocks.bmp", 40 * (next + 1), 0, 40, 24, X + 28, Y + 8);
    const int cx = 6, cy = 12;
    // Two passes again, so the piece's four glows go down before any of its cells.
    for (int pass = 0; pass < 2; ++pass) {
        for (int k = 0; k < 4; ++k) {
            // The piece's four cells come from the built-in rotation table as column and half-row
            // offsets from (cx, cy).
            const RotationCell& r = kBuiltinRotation[kBuiltinPieceCells[piece][k]];
            const auto [x, y] = px(cx + r.dx, cy + r.dy);
            if (pass == 0) {
                s.draw("blocks.bmp", 0, 88, 16, 16, x - 4, y - 4, Screen::Mode::Add);
            } else {
                s.draw("blocks.bmp", 8 * (piece + 1), 24, 8, 8, x, y);
            }
        }
    }
    for (int k = 0; k < 4; ++k) {
        const RotationCell& r = kBuiltinRotation[kBuiltinPieceCells[piece][k]];
        // The ghost copy sits ten half-rows lower and is drawn at alpha 96.
        const auto [x, y] = px(cx + r.dx, cy + 10 + r.dy);
        s.draw("blocks.bmp", 8 * (piece + 1), 24, 8, 8, x, y, Screen::Mode::Alpha, 96);
    }
    // The frame is drawn after the well's contents, so its opaque pixels cover them.
    s.draw("frame.bmp", 0, 0, 96, 176, X, Y + 40);
    // A burst of shards from a cleared row.
    for (int i = 0; i < 13; ++i) {
        // Fixed arithmetic scatters the 13 shards around row 14 of the well, with no randomness,
        // so the image is the same on every run.
        const int x = X + 8 + 6 * i + (i % 5 - 2) * 9, y = Y + 44 + 8 * 14 - (i * 7) % 23;
        s.draw("blocks.bmp", 0, 88, 16, 16, x - 4, y - 4, Screen::Mode::Add, 120);
        s.draw("blocks.bmp", 8 * (1 + i % 10), 24 + 8 * (i % 6), 8, 8, x, y);
    }
    // The display.
    s.text("font_big.bmp", X - 2, 220, "01:23:45", 16, 12);
    s.draw("blank.bmp", 0, 0, 96, 64, 212, 76, Screen::Mode::Alpha, 128);
    s.draw("rank.bmp", 32 * 4, 0, 32, 32, 224, 40);
    s.text("font.bmp", 216, 80, "SCORE:4750");
    s.text("font.bmp", 216, 88, "NEXT :6000");
    s.text("font.bmp", 216, 96, "ERASE:38");
    s.text("font.bmp", 216, 104, "FALL :121");
    s.text("font.bmp", 216, 112, "LEVEL:159/199");
    s.text("font.bmp", 216, 120, "MODE :NORMAL");
    s.draw("words.bmp", 0, 16 * 13, 96, 16, 16, 104);
    s.text("font.bmp", 48, 120, "700 pts");
    s.text("whitefont.bmp", 48, 128, "2 COMBO!!");
    return s.take();
}

Image multi(const std::map<std::string, const Image*>& images) {
    Screen s(images);
    s.draw("bg09.bmp", 0, 0, 320, 240, 0, 0);
    const char* states[4] = {"", "", "YOU WIN!", "WAIT..."};
    for (int seat = 0; seat < 4; ++seat) {
        const int ox = 80 * seat, oy = 16;
        const double k = 0.85;
        // Each seat's well is shrunk by 0.85, and every offset is scaled by the same k so its
        // parts stay lined up within the seat's 80 px.
        s.drawScaled("blank.bmp", 0, 0, 80, 160, ox + static_cast<int>(8 * k), oy + static_cast<int>(48 * k),
                     k, Screen::Mode::Alpha, 128);
        if (seat < 2) {
            for (int c = 0; c < 13; ++c) {
                // Seats 0 and 1 get a stack whose top varies by column; each row r becomes the
                // half-row step 2r plus the column's parity.
                for (int r = 12 + seat * 3 + c % 3; r < 20; ++r) {
                    const int h = 2 * r + (c & 1);
                    s.drawScaled("blocks.bmp", 8 * (1 + (c * 3 + r) % 10), 72, 8, 8,
                                 ox + static_cast<int>((8 + 6 * c) * k),
                                 oy + static_cast<int>((44 + 4 * h) * k), k);
                }
            }
        }
        s.drawScaled("blocks.bmp", 40 * (seat * 2 + 1), 0, 40, 24, ox + static_cast<int>(28 * k),
                     oy + static_cast<int>(8 * k), k);
        s.drawScaled("frame.bmp", 0, 0, 96, 176, ox, oy + static_cast<int>(40 * k), k);
        s.draw("font_ex.bmp", 8, 0, 8, 8, ox + 2, oy + 26);
        s.text("font.bmp", ox + 10, oy + 26, std::to_string(seat));
        s.draw("multi.bmp", 32 * seat, 16, 32, 16, ox + 8, oy + 198);
        if (seat < 2) {
            s.draw("multi.bmp", 32, 32, 16, 16, ox + 40, oy + 198);
            s.draw("multi.bmp", 16 * (1 - seat), 0, 16, 16, ox + 56, oy + 198);
            for (int q = 0; q < 3 + seat; ++q) {
                s.draw("multi.bmp", 8 * ((seat + 1 + q) % 4), 32, 8, 8, ox + 8 + 8 * q, oy + 186);
            }
        } else {
            // Only seats 2 and 3 reach this line, so the first two entries of states are never
            // drawn.
            s.text("font.bmp", ox + 16, oy + 96, states[seat]);
        }
    }
    return s.take();
}

Image title(const std::map<std::string, const Image*>& images) {
    Screen s(images);
    s.draw("title.bmp", 0, 0, 320, 240, 0, 0);
    const int cursor = 1;
    for (int i = 0; i < 4; ++i) {
        // The cursor's line is cut from the words image's second 80 px column and the others from
        // the first at half alpha; the marker cut from x = 160 is placed 8 px left of the cursor's
        // line.
        if (i == cursor) {
            s.draw("words.bmp", 80, 16 * i, 80, 16, 192, 128 + 16 * i);
        } else {
            s.draw("words.bmp", 0, 16 * i, 80, 16, 192, 128 + 16 * i, Screen::Mode::Alpha, 128);
        }
    }
    s.draw("words.bmp", 160, 16 * 3, 96, 16, 184, 128 + 16 * cursor);
    s.draw("logo.bmp", 0, 0, 64, 32, 8, 200, Screen::Mode::Add);
    return s.take();
}

Image ranking(const std::map<std::string, const Image*>& images) {
    Screen s(images);
    s.draw("scorebg.bmp", 0, 0, 320, 240, 0, 0);
    // font16 is cut in 16 px cells, and spacing narrows the advance: -6 places letters 10 px
    // apart.
    auto tx = [&](int x, int y, const std::string& t, int spacing) {
        s.text("font16.bmp", x, y, t, 16, 16 + spacing);
    };
    tx(64, 10, "Score Ranking", -2);
    tx(110, 40, "NORMAL", -2);
    tx(40, 60, "Name", -4);
    tx(96, 60, "Score", -6);
    tx(156, 60, "Level", -6);
    tx(212, 60, "Time", -4);
    const char* names[5] = {"HEX", "ACE", "LUM", "RIN", "KAI"};
    const int scores[5] = {42000, 33500, 26800, 20500, 15100};
    const int levels[5] = {1000, 874, 745, 612, 498};
    for (int i = 0; i < 5; ++i) {
        char buf[32];
        // Rows start at y = 85 and step 20.
        const int y = 60 + 20 * i + 25;
        std::snprintf(buf, sizeof buf, "%2d", i + 1);
        tx(8, y, buf, -6);
        tx(40, y, names[i], -2);
        tx(96, y, std::to_string(scores[i]), -6);
        std::snprintf(buf, sizeof buf, "%4d", levels[i]);
        tx(164, y, buf, -6);
        tx(212, y, "17:00:00", -6);
    }
    return s.take();
}

Image option(const std::map<std::string, const Image*>& images) {
    Screen s(images);
    s.draw("logobg.bmp", 0, 0, 320, 240, 0, 0);
    // The same string is drawn in font.bmp on top of the gray, at the same spot, so the gray shows
    // only where font.bmp's pixels are black.
    s.text("font_gray.bmp", 20, 50, "WindowSize");
    s.text("font.bmp", 20, 50, "WindowSize");
    s.text("font_gray.bmp", 75, 70, "320*240");
    s.text("font.bmp", 150, 70, "640*480");
    s.text("font_gray.bmp", 225, 70, "FullScrean");
    s.text("font_gray.bmp", 150, 195, "  OK  ");
    s.text("font_gray.bmp", 150, 210, "Cancel");
    return s.take();
}

Image ending(const std::map<std::string, const Image*>& images) {
    Screen s(images);
    s.draw("bg11.bmp", 0, 0, 320, 240, 0, 0);
    s.draw("blank.bmp", 0, 0, 80, 160, 120, 48, Screen::Mode::Alpha, 128);
    s.draw("frame.bmp", 96, 0, 96, 176, 112, 40);
    s.draw("frame.bmp", 0, 0, 96, 176, 112, 40);
    s.draw("blank.bmp", 0, 0, 320, 96, 0, 80, Screen::Mode::Alpha, 192);
    s.text("font.bmp", 32, 88, "              Congratulations!!");
    s.text("whitefont.bmp", 32, 104, "          You are a super player!");
    s.text("font.bmp", 32, 120, "          Thank you for playing.");
    s.text("font16.bmp", 136, 140, "AB~", 16, 16);
    for (int i = 0; i < 15; ++i) {
        s.text("font.bmp", 86 + 10 * i, 160,
               std::string(1, static_cast<char>(116 + i > 124 ? 32 + i : 116 + i)));
    }
    s.text("font16.bmp", 152, 156, "}", 16, 16);
    return s.take();
}

}  // namespace

std::vector<NamedImage> compose(const std::vector<NamedImage>& list) {
    std::map<std::string, const Image*> images;
    for (const NamedImage& n : list) {
        // The map points into list's images, so those pointers are valid only while list is; a
        // repeated file name keeps its last entry.
        images[n.file] = &n.image;
    }
    // Each layout is returned by value, so nothing refers to list once compose returns.
    return {{"mock: title", title(images)},        {"mock: solo play", solo(images)},
            {"mock: multi-player", multi(images)}, {"mock: ranking", ranking(images)},
            {"mock: option", option(images)},      {"mock: clear and name entry", ending(images)}};
}

}  // namespace MockScreens
