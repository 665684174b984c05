#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "SceneRig.h"
#include "scenes/Title.h"
#include "shell/Input.h"
#include "shell/Sound.h"

namespace {

constexpr std::uint32_t kItemColour = 0xFF0000;       // normal items: red
constexpr std::uint32_t kHighlightColour = 0x00FF00;  // highlighted items: green
constexpr std::uint32_t kSelectorColour = 0x0000FF;   // selector frames: blue

// Pictures whose colours tell the parts apart: the title picture has no red
// and no blue, the items are red (green when highlighted), the selector's
// left edge blue.
void writeTitleImages() {
    writeSolidBmp("image/title.bmp", 320, 240, 0x000800);
    writePicture("image/words.bmp", 256, 256, [](int x, int y) -> std::uint32_t {
        if (y >= 160)
            return 0;
        if (x < 80)
            return y < 64 ? kItemColour : 0;
        if (x < 160)
            return y < 64 ? kHighlightColour : 0;
        // Only the selector's first 16 columns are coloured, so that it
        // leaves the items it passes over visible.
        return x < 176 ? kSelectorColour : 0;
    });
}

int blue(std::uint32_t c) { return c & 0xFF; }
int red(std::uint32_t c) { return (c >> 16) & 0xFF; }

// The selector's top edge: the first row of column 186 (left of the items)
// with blue in it; -1 when none.
int selectorTop() {
    for (int y = 0; y < 240; ++y) {
        if (blue(SceneRig::shown(186, y)) != 0)
            return y;
    }
    return -1;
}

// The selector's left and right edges on a row; -1 when absent.
std::pair<int, int> selectorSpan(int y) {
    int left = -1;
    int right = -1;
    for (int x = 0; x < 320; ++x) {
        if (blue(SceneRig::shown(x, y)) != 0) {
            if (left < 0)
                left = x;
            right = x;
        }
    }
    return {left, right};
}

// The items' left edge on the first item's row.
int itemsLeft() {
    for (int x = 0; x < 320; ++x) {
        if (red(SceneRig::shown(x, 136)) != 0)
            return x;
    }
    return -1;
}

class TitleTest : public testing::Test {
protected:
    void SetUp() override { writeTitleImages(); }

    // Runs the 65 frames of the fade-in.
    static void slideIn(SceneRig& rig) {
        rig.frames(65);
        ASSERT_EQ(rig.scene<Title>()->state, Title::Menu);
    }
    // The fade-in, then a press of each of these bits on consecutive menu
    // frames.
    static void slideInAndPress(SceneRig& rig, const std::vector<int>& presses) {
        slideIn(rig);
        for (int bits : presses) {
            rig.press(bits);
        }
    }

    test::HeadlessKit scratch{false};
};

TEST_F(TitleTest, SlideInMovesItemsAndSelectorOntoTheMenu) {
    SceneRig rig(SceneId::Title);
    std::vector<int> itemX;
    std::vector<int> selectorY;
    for (int counter = 0; counter <= 64; ++counter) {
        rig.frame();
        Title* title = rig.scene<Title>();
        if (counter < 64) {
            itemX.push_back(static_cast<int>(title->menuX));
            selectorY.push_back(static_cast<int>(title->selector));
        } else {
            // The last frame of the slide-in hands the selector on to the
            // menu; it was drawn on the menu position.
            itemX.push_back(192);
            selectorY.push_back(128);
        }
        if (counter > 0) {
            // What the screen shows agrees (alpha 2 x counter and 4 x counter).
            if (counter < 30) {
                EXPECT_EQ(itemsLeft(), itemX.back()) << counter;
            }
            EXPECT_EQ(selectorTop(), selectorY.back()) << counter;
        }
    }
    const int firstItems[] = {304, 290, 277, 267, 257};
    const int firstSelector[] = {226, 213, 203, 193, 185};
    for (int counter = 0; counter < 5; ++counter) {
        EXPECT_EQ(itemX[counter], firstItems[counter]) << counter;
        EXPECT_EQ(selectorY[counter], firstSelector[counter]) << counter;
    }
    for (int counter = 0; counter <= 64; ++counter) {
        EXPECT_EQ(itemX[counter] == 192, counter >= 36) << counter;
        EXPECT_EQ(selectorY[counter] == 128, counter >= 35) << counter;
    }
    Title* title = rig.scene<Title>();
    EXPECT_EQ(title->state, Title::Menu);
    EXPECT_EQ(title->cursor, 0);
    EXPECT_EQ(title->selector, 0.0f);
    // The title music started in the first frame and was never restarted.
    EXPECT_EQ(currentBgm, static_cast<int>(BgmId::Title));
    EXPECT_EQ(SceneRig::plays(BgmId::Title), 1);
}

TEST_F(TitleTest, TheSelectorGlidesToTheCursorAndTheCursorWrapsAround) {
    struct Case {
        const char* what;
        std::vector<int> taps;  // keys tapped on consecutive menu frames
        int cursor;
        std::vector<int> glide;  // the selector's y on the frames after the last tap
        int cursorSounds;
    } cases[] = {
        {"down one row",
         {bit(InputBit::Down)},
         1,
         {132, 135, 137, 139, 140, 141, 142, 142, 143, 143, 143, 143, 144, 144},
         1},
        {"up from the top wraps to the bottom", {bit(InputBit::Up)}, 3, {140, 149, 156, 161}, 1},
        {"down from the bottom wraps to the top",
         {bit(InputBit::Up),  0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
          bit(InputBit::Down)},
         0,
         {164, 155, 148, 143},
         2},
        {"up and down together", {bit(InputBit::Up) | bit(InputBit::Down)}, 0, {128, 128, 128}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SceneRig rig(SceneId::Title);
        slideInAndPress(rig, c.taps);
        Title* title = rig.scene<Title>();
        EXPECT_EQ(title->cursor, c.cursor);
        EXPECT_EQ(SceneRig::plays(SeId::Cursor), c.cursorSounds);
        for (std::size_t i = 0; i < c.glide.size(); ++i) {
            rig.frame();
            EXPECT_EQ(selectorTop(), c.glide[i]) << "frame " << i + 1 << " after the move";
        }
        // The cursor's item is drawn highlighted, the others at alpha 128.
        for (int item = 0; item < 4; ++item) {
            std::uint32_t shown = SceneRig::shown(250, 128 + 16 * item + 8);
            if (item == c.cursor) {
                EXPECT_EQ(shown, kHighlightColour) << item;
            } else {
                EXPECT_EQ(red(shown), 128) << item;
            }
        }
        EXPECT_EQ(title->state, Title::Menu);
    }
}

TEST_F(TitleTest, EachChoiceFliesOutAndRequestsItsScene) {
    struct Case {
        const char* what;
        std::vector<int> taps;
        int chosen;
        SceneId scene;
    } cases[] = {
        {"solo", {bit(InputBit::Button1)}, 0, SceneId::SoloPlay},
        {"down and choose together", {bit(InputBit::Down) | bit(InputBit::Button1)}, 1, SceneId::MultiPlay},
        {"rankings",
         {bit(InputBit::Down), 0, bit(InputBit::Down), bit(InputBit::Button1)},
         2,
         SceneId::ScoreDisplay},
        {"options by wrapping", {bit(InputBit::Up), bit(InputBit::Button1)}, 3, SceneId::Option},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SceneRig rig(SceneId::Title);
        slideInAndPress(rig, c.taps);
        Title* title = rig.scene<Title>();
        ASSERT_EQ(title->state, Title::FlyOut);
        EXPECT_EQ(title->chosen, c.chosen);
        EXPECT_EQ(SceneRig::plays(SeId::Decide), 1);
        int row = 128 + 16 * c.chosen + 8;
        std::vector<int> x(1, 192);  // by counter of the fly-out
        for (int counter = 1; counter <= 64; ++counter) {
            EXPECT_EQ(rig.request(), static_cast<int>(SceneId::Title)) << counter;
            rig.hold(bit(InputBit::Up));  // input is not read any more
            rig.frame();
            x.push_back(static_cast<int>(title->selector));
            std::pair<int, int> span = selectorSpan(row);
            if (counter < 64 && x.back() > -16) {
                EXPECT_EQ(span.first, std::max(x.back(), 0)) << counter;
                EXPECT_EQ(span.second, x.back() + 15) << counter;
            } else if (counter >= 48) {
                EXPECT_EQ(span.first, -1) << counter;
            }
        }
        EXPECT_EQ(rig.request(), static_cast<int>(c.scene));
        EXPECT_EQ(title->chosen, c.chosen);
        const int firstFive[] = {193, 195, 197, 198, 200};
        for (int counter = 1; counter <= 5; ++counter) {
            EXPECT_EQ(x[counter], firstFive[counter - 1]) << counter;
        }
        for (int counter : {12, 13, 14}) {
            EXPECT_EQ(x[counter], 206) << counter;
        }
        EXPECT_EQ(x[24], 192);
        EXPECT_EQ(x[46], 8);
        EXPECT_EQ(x[47], -8);
        EXPECT_EQ(x[52], -108);
    }
}

TEST_F(TitleTest, Button1HeldThroughTheFadeInChoosesTheFirstItemAtOnce) {
    SceneRig rig(SceneId::Title);
    rig.hold(bit(InputBit::Button1));
    int menuFrames = 0;
    for (int frame = 0; frame < 67; ++frame) {
        rig.frame();
        if (frame >= 65) {
            ++menuFrames;
        }
        if (rig.scene<Title>()->state == Title::FlyOut) {
            break;
        }
    }
    ASSERT_EQ(rig.scene<Title>()->state, Title::FlyOut);
    EXPECT_LE(menuFrames, 2);
    EXPECT_EQ(rig.scene<Title>()->chosen, 0);
}

TEST_F(TitleTest, EveryNewTitleStartsItsMusicAfreshAfterTheOptionScreen) {
    SceneRig rig(SceneId::Title);
    slideIn(rig);
    rig.press(bit(InputBit::Up));
    rig.press(bit(InputBit::Button1));
    EXPECT_EQ(rig.runUntilSceneChanges(), 64);
    EXPECT_EQ(rig.request(), static_cast<int>(SceneId::Option));
    // "Cancel" on the option screen, which stops the music.
    rig.press(bit(InputBit::Up));
    EXPECT_EQ(currentBgm, -1);
    rig.press(bit(InputBit::Button1));
    EXPECT_EQ(rig.request(), static_cast<int>(SceneId::Title));
    rig.frame();
    EXPECT_EQ(rig.scene<Title>()->state, Title::SlideIn);
    EXPECT_EQ(currentBgm, static_cast<int>(BgmId::Title));
    EXPECT_EQ(SceneRig::plays(BgmId::Title), 2);
}

}  // namespace
