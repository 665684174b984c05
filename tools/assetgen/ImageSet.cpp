#include "ImageSet.h"

#include <cstdio>

#include "BackdropPainter.h"
#include "BadgePainter.h"
#include "BlocksPainter.h"
#include "FontPainter.h"
#include "FramePainter.h"
#include "Palette.h"
#include "ScreenPainter.h"
#include "WordsPainter.h"

namespace ImageSet {

const std::vector<Entry>& entries() {
    static const std::vector<Entry> kEntries = {
        {"rank.bmp", 288, 32},     {"blank.bmp", 320, 240},   {"font.bmp", 744, 8},
        {"font_ex.bmp", 16, 8},    {"blocks.bmp", 440, 104},  {"logo.bmp", 64, 32},
        {"title.bmp", 320, 240},   {"words.bmp", 256, 256},   {"frame.bmp", 192, 176},
        {"font_big.bmp", 432, 16}, {"whitefont.bmp", 744, 8}, {"font_gray.bmp", 728, 8},
        {"logobg.bmp", 320, 240},  {"scorebg.bmp", 320, 240}, {"font16.bmp", 1520, 16},
        {"multi.bmp", 128, 48},    {"bg00.bmp", 320, 240},    {"bg01.bmp", 320, 240},
        {"bg02.bmp", 320, 240},    {"bg03.bmp", 320, 240},    {"bg04.bmp", 320, 240},
        {"bg05.bmp", 320, 240},    {"bg06.bmp", 320, 240},    {"bg07.bmp", 320, 240},
        {"bg08.bmp", 320, 240},    {"bg09.bmp", 320, 240},    {"bg10.bmp", 320, 240},
        {"bg11.bmp", 320, 240},
    };
    return kEntries;
}

std::vector<NamedImage> paintAll() {
    std::vector<NamedImage> out;
    out.push_back({"rank.bmp", BadgePainter::ranks()});
    out.push_back({"blank.bmp", Image(320, 240, Palette::kBlank)});
    out.push_back({"font.bmp", FontPainter::font()});
    out.push_back({"font_ex.bmp", FontPainter::fontEx()});
    out.push_back({"blocks.bmp", BlocksPainter::paint()});
    out.push_back({"logo.bmp", BadgePainter::logo()});
    out.push_back({"title.bmp", ScreenPainter::title()});
    out.push_back({"words.bmp", WordsPainter::paint()});
    out.push_back({"frame.bmp", FramePainter::paint()});
    out.push_back({"font_big.bmp", FontPainter::fontBig()});
    out.push_back({"whitefont.bmp", FontPainter::whiteFont()});
    out.push_back({"font_gray.bmp", FontPainter::grayFont()});
    out.push_back({"logobg.bmp", ScreenPainter::optionBackground()});
    out.push_back({"scorebg.bmp", ScreenPainter::rankingBackground()});
    out.push_back({"font16.bmp", FontPainter::font16()});
    out.push_back({"multi.bmp", BadgePainter::multi()});
    for (int n = 0; n < 12; ++n) {
        char name[16];
        std::snprintf(name, sizeof name, "bg%02d.bmp", n);
        out.push_back({name, BackdropPainter::background(n)});
    }
    return out;
}

}  // namespace ImageSet
