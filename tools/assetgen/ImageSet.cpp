/*
 * Binds each image slot to its painter and least size through one table, kPictures. entries walks
 * the manifest's kImageFiles in load order, looks up each slot and builds the list once, on the
 * first call. paint looks up a slot and runs its painter. A slot missing from the table stops the
 * program with a message.
 */
#include "ImageSet.h"

#include <cstdio>
#include <cstdlib>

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

// The blank picture is a full 320 x 240 screen filled with the palette's blank colour.
Image blank() { return Image(320, 240, Palette::kBlank); }

// Gives each backdrop number its own no-argument painter, because the table holds plain function
// pointers, which cannot carry n.
template <int n>
Image background() {
    return BackdropPainter::background(n);
}

// Each image slot's picture: the least size the game needs of it (it cuts
// nothing outside it) and its painter.
struct Picture {
    ImageId slot;
    int minWidth;
    int minHeight;
    Image (*paint)();
};

const Picture kPictures[] = {
    {ImageId::Rank, 288, 32, BadgePainter::ranks},
    {ImageId::Blank, 320, 240, blank},
    {ImageId::Font, 744, 8, FontPainter::font},
    {ImageId::FontEx, 16, 8, FontPainter::fontEx},
    {ImageId::Blocks, 440, 104, BlocksPainter::paint},
    {ImageId::Logo, 64, 32, BadgePainter::logo},
    {ImageId::Title, 320, 240, ScreenPainter::title},
    {ImageId::Words, 256, 256, WordsPainter::paint},
    {ImageId::Frame, 192, 176, FramePainter::paint},
    {ImageId::FontBig, 432, 16, FontPainter::fontBig},
    {ImageId::WhiteFont, 744, 8, FontPainter::whiteFont},
    {ImageId::FontGray, 728, 8, FontPainter::grayFont},
    {ImageId::LogoBg, 320, 240, ScreenPainter::optionBackground},
    {ImageId::ScoreBg, 320, 240, ScreenPainter::rankingBackground},
    {ImageId::Font16, 1520, 16, FontPainter::font16},
    {ImageId::Multi, 128, 48, BadgePainter::multi},
    {ImageId::Bg00, 320, 240, background<0>},
    {ImageId::Bg01, 320, 240, background<1>},
    {ImageId::Bg02, 320, 240, background<2>},
    {ImageId::Bg03, 320, 240, background<3>},
    {ImageId::Bg04, 320, 240, background<4>},
    {ImageId::Bg05, 320, 240, background<5>},
    {ImageId::Bg06, 320, 240, background<6>},
    {ImageId::Bg07, 320, 240, background<7>},
    {ImageId::Bg08, 320, 240, background<8>},
    {ImageId::Bg09, 320, 240, background<9>},
    {ImageId::Bg10, 320, 240, background<10>},
    {ImageId::Bg11, 320, 240, background<11>},
};

// Linear search over the table; if a slot were listed twice, the first matching entry would win.
const Picture& picture(ImageId slot) {
    for (const Picture& p : kPictures) {
        if (p.slot == slot) {
            return p;
        }
    }
    std::fprintf(stderr, "assetgen: no picture for image slot %d\n", img(slot));
    // Aborts instead of returning, since the function must hand back a reference to an entry.
    std::abort();
}

}  // namespace

const std::vector<Entry>& entries() {
    // The lambda runs once, on the first call, and every later call returns the same vector.
    static const std::vector<Entry> kEntries = [] {
        std::vector<Entry> list;
        for (const ImageFile& file : kImageFiles) {
            const Picture& p = picture(file.slot);
            // The name comes from the manifest's path and the size from the picture table.
            list.push_back({fileName(file.path), p.minWidth, p.minHeight});
        }
        return list;
    }();
    return kEntries;
}

Image paint(ImageId slot) { return picture(slot).paint(); }

}  // namespace ImageSet
