// What a seat draws where: its well at 0.85 about the seat's origin, its
// texts, icons and label at full size.
#include <gtest/gtest.h>

#include "MultiRig.h"
#include "kit/Kit.h"

namespace {

// Counts the pixels of a board sprite, stretched by the kit alone to the
// place and size the 0.85 scale gives, that the presented picture does not
// show; pixels inside the text box are left out (the text lies over the well).
int stretchedMismatches(MultiRig& d, ImageId image, Rect src, int x, int y, int w, int h, Rect textBox,
                        int* drawn) {
    int handle = d.app().images[img(image)];
    auto ref = SceneRig::reference([&] {
        kit::setBlend(0, 255);
        int cut = kit::cutImage(src.x, src.y, src.w, src.h, handle);
        kit::drawImageStretched(x, y, x + w, y + h, cut, true);
        kit::deleteImage(cut);
    });
    for (int py = textBox.y; py < textBox.y + textBox.h; ++py) {
        for (int px = textBox.x; px < textBox.x + textBox.w; ++px) {
            ref[static_cast<size_t>(py) * 320 + px] = 0;
        }
    }
    return SceneRig::mismatches(ref, drawn);
}

TEST(PlayerSlotDrawTest, WellFrameAtScaleTextsAtFullSize) {
    MultiRig d;
    d.toEntry();
    d.press(keys::Button1, {1});
    d.frame();  // the press frame still drew "READY?"
    for (int s = 0; s < 4; ++s) {
        const char* text = s == 1 ? " OK!" : "READY?";
        EXPECT_TRUE(d.showsText(seatX(s) + 22, kSeatY + 96, text)) << "seat " << s;
        EXPECT_TRUE(d.showsSprite(ImageId::Multi, {32 * s, 16, 32, 16}, seatX(s) + 8, kSeatY + 198)) << s;
        EXPECT_TRUE(d.showsText(seatX(s) + 10, kSeatY + 26, "0")) << "seat " << s;

        // The 96 x 176 frame at (0, 40) becomes 81 x 149 at (0, 34) + the seat's origin.
        Rect textBox{seatX(s) + 22, kSeatY + 96, 6 * 7 + 2, 8};
        int drawn = 0;
        EXPECT_EQ(
            stretchedMismatches(d, ImageId::Frame, {0, 0, 96, 176}, seatX(s), 50, 81, 149, textBox, &drawn),
            0)
            << "seat " << s;
        EXPECT_GT(drawn, 0);
    }
    // The joined seat shows its next piece: 40 x 24 at (28, 8) becomes 34 x 20 at (23, 6).
    int next = d.seat(1).ctrl.nextPiece;
    int drawn = 0;
    EXPECT_EQ(stretchedMismatches(d, ImageId::Blocks, {40 * (next + 1), 0, 40, 24}, seatX(1) + 23, kSeatY + 6,
                                  34, 20, {0, 0, 0, 0}, &drawn),
              0);
    EXPECT_GT(drawn, 0);
}

}  // namespace
