#include "ImageSet.h"

#include "BackdropPainter.h"
#include "BadgePainter.h"
#include "BlocksPainter.h"
#include "FontPainter.h"
#include "FramePainter.h"
#include "Palette.h"
#include "ScreenPainter.h"
#include "WordsPainter.h"
#include "shell/Manifest.h"

namespace ImageSet {

namespace {

struct Size {
    int width;
    int height;
};

Size leastSize(ImageId slot) {
    switch (slot) {
        case ImageId::Rank:
            return {288, 32};
        case ImageId::Font:
        case ImageId::WhiteFont:
            return {744, 8};
        case ImageId::FontEx:
            return {16, 8};
        case ImageId::Blocks:
            return {440, 104};
        case ImageId::Logo:
            return {64, 32};
        case ImageId::Words:
            return {256, 256};
        case ImageId::Frame:
            return {192, 176};
        case ImageId::FontBig:
            return {432, 16};
        case ImageId::FontGray:
            return {728, 8};
        case ImageId::Font16:
            return {1520, 16};
        case ImageId::Multi:
            return {128, 48};
        case ImageId::Blank:
        case ImageId::Title:
        case ImageId::LogoBg:
        case ImageId::ScoreBg:
        case ImageId::Bg00:
        case ImageId::Bg01:
        case ImageId::Bg02:
        case ImageId::Bg03:
        case ImageId::Bg04:
        case ImageId::Bg05:
        case ImageId::Bg06:
        case ImageId::Bg07:
        case ImageId::Bg08:
        case ImageId::Bg09:
        case ImageId::Bg10:
        case ImageId::Bg11:
            break;
    }
    return {320, 240};  // the whole screen
}

}  // namespace

const std::vector<Entry>& entries() {
    static const std::vector<Entry> kEntries = [] {
        std::vector<Entry> list;
        for (const ImageFile& file : kImageFiles) {
            const Size size = leastSize(file.slot);
            list.push_back({fileName(file.path), size.width, size.height});
        }
        return list;
    }();
    return kEntries;
}

Image paint(ImageId slot) {
    switch (slot) {
        case ImageId::Rank:
            return BadgePainter::ranks();
        case ImageId::Blank:
            return Image(320, 240, Palette::kBlank);
        case ImageId::Font:
            return FontPainter::font();
        case ImageId::FontEx:
            return FontPainter::fontEx();
        case ImageId::Blocks:
            return BlocksPainter::paint();
        case ImageId::Logo:
            return BadgePainter::logo();
        case ImageId::Title:
            return ScreenPainter::title();
        case ImageId::Words:
            return WordsPainter::paint();
        case ImageId::Frame:
            return FramePainter::paint();
        case ImageId::FontBig:
            return FontPainter::fontBig();
        case ImageId::WhiteFont:
            return FontPainter::whiteFont();
        case ImageId::FontGray:
            return FontPainter::grayFont();
        case ImageId::LogoBg:
            return ScreenPainter::optionBackground();
        case ImageId::ScoreBg:
            return ScreenPainter::rankingBackground();
        case ImageId::Font16:
            return FontPainter::font16();
        case ImageId::Multi:
            return BadgePainter::multi();
        case ImageId::Bg00:
        case ImageId::Bg01:
        case ImageId::Bg02:
        case ImageId::Bg03:
        case ImageId::Bg04:
        case ImageId::Bg05:
        case ImageId::Bg06:
        case ImageId::Bg07:
        case ImageId::Bg08:
        case ImageId::Bg09:
        case ImageId::Bg10:
        case ImageId::Bg11:
            break;
    }
    return BackdropPainter::background(img(slot) - img(ImageId::Bg00));
}

}  // namespace ImageSet
