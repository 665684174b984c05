/*
 * Lists every rectangle the game cuts out of the image files: file, label, position, size, draw
 * mode and a Fill kind. build writes the list once, grouped by file, and all keeps it in a
 * function-local static, so callers such as the contact sheet can hold pointers to its entries.
 * Most runs of cuts are placed by arithmetic on a loop counter, so a cell's position follows from
 * its index.
 */
#include "CutCatalogue.h"

#include <cstdio>

namespace CutCatalogue {

namespace {

using Draw = Cut::Draw;
using Fill = Cut::Fill;

// Font strips start at the space: character c sits at x = (c - 32) * size on row 0, labelled with
// itself; only the space cell gets Fill::Any. font_big starts at '0', so its first cell is at x =
// 16 * 16 = 256.
void fontCells(std::vector<Cut>& cuts, const char* file, int size, int first, int last) {
    for (int c = first; c <= last; ++c) {
        std::string label(1, static_cast<char>(c));
        cuts.push_back(
            {file, label, (c - 32) * size, 0, size, size, Draw::Opaque, c == 32 ? Fill::Any : Fill::Ink});
    }
}

std::vector<Cut> build() {
    std::vector<Cut> cuts;
    const char* kGrades[8] = {"F", "E", "D", "C", "B", "A", "S", "SS"};
    // rank.bmp is one row of 32-pixel cells: blink at 0, grades F..SS at 32..256, beyond at 288.
    cuts.push_back({"rank.bmp", "blink", 0, 0, 32, 32, Draw::Opaque, Fill::Core});
    for (int g = 0; g < 8; ++g) {
        cuts.push_back({"rank.bmp", kGrades[g], 32 * (g + 1), 0, 32, 32, Draw::Opaque, Fill::Core});
    }
    cuts.push_back({"rank.bmp", "beyond", 288, 0, 32, 32, Draw::Opaque, Fill::Core});

    // All four blank.bmp cuts start at the origin and overlap, each a different size of the same
    // picture.
    cuts.push_back({"blank.bmp", "screen", 0, 0, 320, 240, Draw::Alpha, Fill::Solid});
    cuts.push_back({"blank.bmp", "panel", 0, 0, 80, 160, Draw::Alpha, Fill::Solid});
    cuts.push_back({"blank.bmp", "hud", 0, 0, 96, 64, Draw::Alpha, Fill::Solid});
    cuts.push_back({"blank.bmp", "band", 0, 0, 320, 96, Draw::Alpha, Fill::Solid});

    fontCells(cuts, "font.bmp", 8, 32, 124);
    fontCells(cuts, "whitefont.bmp", 8, 32, 124);
    // font_gray.bmp stops at 'z' (122), two characters short of the other 8-pixel fonts.
    fontCells(cuts, "font_gray.bmp", 8, 32, 122);
    cuts.push_back({"font_ex.bmp", "wins", 8, 0, 8, 8, Draw::Opaque, Fill::Ink});
    fontCells(cuts, "font16.bmp", 16, 32, 126);
    fontCells(cuts, "font_big.bmp", 16, '0', ':');

    // Previews are 40x24 from x = 40 to 400, so the first 40 pixels of that band hold none.
    for (int n = 0; n < 10; ++n) {
        cuts.push_back(
            {"blocks.bmp", "next" + std::to_string(n), 40 * (n + 1), 0, 40, 24, Draw::Opaque, Fill::Ink});
    }
    cuts.push_back({"blocks.bmp", "empty", 0, 72, 8, 8, Draw::Opaque, Fill::Any});
    // Column 8k holds colour k (x 8..80): the well cell on row 72, the piece cell on row 24 and
    // its five shard frames on rows 32..64.
    for (int k = 1; k <= 10; ++k) {
        cuts.push_back({"blocks.bmp", "well" + std::to_string(k), 8 * k, 72, 8, 8, Draw::Opaque, Fill::Hex});
        cuts.push_back({"blocks.bmp", "piece" + std::to_string(k), 8 * k, 24, 8, 8, Draw::Opaque, Fill::Hex});
        for (int f = 1; f <= 5; ++f) {
            cuts.push_back({"blocks.bmp", "shard" + std::to_string(k) + "." + std::to_string(f), 8 * k,
                            24 + 8 * f, 8, 8, Draw::Opaque, Fill::Ink});
        }
    }
    // flash and the two spark columns sit at x = 104, 112 and 120, right of the colour columns;
    // sparks have eight frames on rows 24..80.
    cuts.push_back({"blocks.bmp", "flash", 104, 24, 8, 8, Draw::Opaque, Fill::Hex});
    for (int f = 0; f < 8; ++f) {
        cuts.push_back(
            {"blocks.bmp", "sparkE" + std::to_string(f), 112, 24 + 8 * f, 8, 8, Draw::Additive, Fill::Any});
        cuts.push_back(
            {"blocks.bmp", "sparkO" + std::to_string(f), 120, 24 + 8 * f, 8, 8, Draw::Additive, Fill::Any});
    }
    // The four 9x10 glows sit at x = 32, 48, 64 and 80 on row 88, beside the 16x16 halo at x = 0.
    for (int q = 0; q < 4; ++q) {
        cuts.push_back(
            {"blocks.bmp", "glow" + std::to_string(q), 16 * (q + 2), 88, 9, 10, Draw::Additive, Fill::Ink});
    }
    cuts.push_back({"blocks.bmp", "halo", 0, 88, 16, 16, Draw::Additive, Fill::Ink});

    cuts.push_back({"logo.bmp", "logo", 0, 0, 64, 32, Draw::Additive, Fill::Ink});
    cuts.push_back({"title.bmp", "title", 0, 0, 320, 240, Draw::Opaque, Fill::Solid});

    const char* kMenu[4] = {"solo", "multi", "ranking", "option"};
    const char* kModes[4] = {"easy", "normal", "master", "death"};
    // Menu words fill column 0 rows 0..48 with "+" forms at x = 80; mode words fill rows 64..112,
    // their "+" forms rows 128..176 at x = 0 and "*" forms the same rows at x = 80.
    for (int i = 0; i < 4; ++i) {
        cuts.push_back({"words.bmp", kMenu[i], 0, 16 * i, 80, 16, Draw::Alpha, Fill::Ink});
        cuts.push_back(
            {"words.bmp", std::string(kMenu[i]) + "+", 80, 16 * i, 80, 16, Draw::Opaque, Fill::Ink});
        cuts.push_back({"words.bmp", kModes[i], 0, 64 + 16 * i, 80, 16, Draw::Alpha, Fill::Ink});
        cuts.push_back(
            {"words.bmp", std::string(kModes[i]) + "+", 0, 128 + 16 * i, 80, 16, Draw::Opaque, Fill::Ink});
        cuts.push_back(
            {"words.bmp", std::string(kModes[i]) + "*", 80, 128 + 16 * i, 80, 16, Draw::Opaque, Fill::Ink});
    }
    for (int k = 0; k < 10; ++k) {
        cuts.push_back(
            {"words.bmp", "sel" + std::to_string(k), 160, 16 * k, 96, 16, Draw::Opaque, Fill::Ink});
    }
    // ready0..2 take x = 80 rows 64..96, directly under the menu "+" forms, and plain ready
    // follows at row 112.
    for (int j = 0; j < 3; ++j) {
        cuts.push_back(
            {"words.bmp", "ready" + std::to_string(j), 80, 64 + 16 * j, 80, 16, Draw::Opaque, Fill::Ink});
    }
    cuts.push_back({"words.bmp", "ready", 80, 112, 80, 16, Draw::Opaque, Fill::Ink});
    cuts.push_back({"words.bmp", "go", 160, 160, 24, 16, Draw::Opaque, Fill::Ink});
    cuts.push_back({"words.bmp", "go*", 160, 176, 24, 16, Draw::Opaque, Fill::Ink});
    // Row counts sit at y = 192..240 with starred forms at x = 96.
    for (int n = 1; n <= 4; ++n) {
        cuts.push_back(
            {"words.bmp", "rows" + std::to_string(n), 0, 16 * (n + 11), 96, 16, Draw::Opaque, Fill::Ink});
        cuts.push_back({"words.bmp", "rows" + std::to_string(n) + "*", 96, 16 * (n + 11), 96, 16,
                        Draw::Opaque, Fill::Ink});
    }

    cuts.push_back({"frame.bmp", "frame", 0, 0, 96, 176, Draw::Opaque, Fill::Ink});
    cuts.push_back({"frame.bmp", "shutter", 104, 0, 80, 176, Draw::Opaque, Fill::Solid});

    cuts.push_back({"logobg.bmp", "option", 0, 0, 320, 240, Draw::Opaque, Fill::Solid});
    cuts.push_back({"scorebg.bmp", "ranking", 0, 0, 320, 240, Draw::Opaque, Fill::Solid});

    for (int t = 0; t < 4; ++t) {
        cuts.push_back(
            {"multi.bmp", "icon" + std::to_string(t + 1), 16 * t, 0, 16, 16, Draw::Opaque, Fill::Core});
        cuts.push_back(
            {"multi.bmp", std::to_string(t + 1) + "P", 32 * t, 16, 32, 16, Draw::Opaque, Fill::Ink});
        cuts.push_back(
            {"multi.bmp", "junk" + std::to_string(t + 1), 8 * t, 32, 8, 8, Draw::Opaque, Fill::Hex});
    }
    cuts.push_back({"multi.bmp", "arrow", 32, 32, 16, 16, Draw::Opaque, Fill::Ink});

    // Twelve backgrounds bg00..bg11, each labelled with the first four characters of its name,
    // such as "bg03".
    for (int b = 0; b < 12; ++b) {
        char name[16];
        std::snprintf(name, sizeof name, "bg%02d.bmp", b);
        cuts.push_back({name, std::string(name).substr(0, 4), 0, 0, 320, 240, Draw::Opaque, Fill::Solid});
    }
    return cuts;
}

}  // namespace

const std::vector<Cut>& all() {
    // Built on the first call only; every later call returns the same vector.
    static const std::vector<Cut> kCuts = build();
    return kCuts;
}

}  // namespace CutCatalogue
