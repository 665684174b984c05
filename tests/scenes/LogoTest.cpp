/*
 * Drives the logo scene frame by frame through a SceneRig and checks its timing and its drawing.
 * The first test matches windows of held input against the frame in which the scene requests the
 * title. The second paints a white logo, so the pixels read back show its position and brightness
 * in each phase: 65 fade-in frames, 64 hold frames and 64 fade-out frames, 193 in all.
 */
#include <gtest/gtest.h>

#include <vector>

#include "SceneRig.h"
#include "scenes/Logo.h"
#include "shell/Input.h"

namespace {

class LogoTest : public testing::Test {
protected:
    test::HeadlessKit scratch{false};
};

TEST_F(LogoTest, LastsItsFramesAndOnlyHeldInputInTheHoldCutsItShort) {
    struct Case {
        const char* what;
        int holdFrom;   // first frame with a key held (1 = the scene's first), 0 none
        int holdUntil;  // last frame with it held
        // Frames run up to and including the one that requests the title; a press from frame 100
        // gives 164, that frame plus the 64 fade-out frames.
        int frames;
    } cases[] = {
        {"no input", 0, 0, 193},
        {"held from the first frame", 1, 1000, 130},
        {"held through the fade-in only", 1, 65, 193},
        {"held from the middle of the hold", 100, 1000, 164},
        {"held in the last frame of the hold", 129, 129, 193},
        {"held from the fade-out on", 130, 1000, 193},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SceneRig rig(SceneId::Logo);
        int frames = 0;
        while (frames < 400) {
            // frames + 1 is the 1-based number of the frame about to run, so the key is down
            // exactly on frames holdFrom to holdUntil.
            bool held = c.holdFrom != 0 && frames + 1 >= c.holdFrom && frames + 1 <= c.holdUntil;
            rig.hold(held ? bit(InputBit::Left) : 0);
            rig.frame();
            ++frames;
            ASSERT_EQ(rig.currentScene(), static_cast<int>(SceneId::Logo));
            // Stop on the first frame that requests another scene; the logo is still the current
            // scene in that frame.
            if (rig.request() != static_cast<int>(SceneId::Logo)) {
                break;
            }
        }
        EXPECT_EQ(frames, c.frames);
        EXPECT_EQ(rig.request(), static_cast<int>(SceneId::Title));
        // The title's first frame follows at once.
        rig.hold(0);
        rig.frame();
        EXPECT_EQ(rig.currentScene(), static_cast<int>(SceneId::Title));
    }
}

// The logo slides from y 64 toward 96 while it brightens (additive 4 x
// counter), holds at 96, and darkens away; a white logo shows the additive
// parameter as its brightness.
TEST_F(LogoTest, SlidesBrightensHoldsAndDarkensAsDrawn) {
    writeSolidBmp("image/logo.bmp", 64, 32, 0xFFFFFF);
    SceneRig rig(SceneId::Logo);
    // Scans column 150 from the top for the first lit pixel; -1 when no logo shows.
    auto logoTop = [] {
        for (int y = 0; y < 240; ++y) {
            if (SceneRig::shown(150, y) != 0) {
                return y;
            }
        }
        return -1;
    };
    std::vector<int> drawnY;  // by counter of the fade-in
    float lastDrawnY = 0.0f;
    for (int counter = 0; counter <= 64; ++counter) {
        // y is read before the frame, which draws at that y and then moves it; counter 0 uses the
        // start value 64.
        float yBefore = counter == 0 ? 64.0f : rig.scene<Logo>() ? rig.scene<Logo>()->y : 0.0f;
        rig.frame();
        drawnY.push_back(static_cast<int>(yBefore));
        lastDrawnY = yBefore;
        if (counter > 0) {
            EXPECT_EQ(logoTop(), drawnY.back()) << counter;
            // White under additive blend shows the parameter in the blue channel; at counter 64, 4
            // x 64 = 256 saturates to 255.
            EXPECT_EQ(SceneRig::shown(150, drawnY.back()) & 0xFF, counter < 64 ? 4 * counter : 255)
                << counter;
            // Columns 128 to 191 are lit: the 64-wide logo centred in 320, since (320 - 64) / 2 =
            // 128.
            EXPECT_EQ(SceneRig::shown(127, drawnY.back()), 0u);
            EXPECT_NE(SceneRig::shown(191, drawnY.back()), 0u);
            EXPECT_EQ(SceneRig::shown(192, drawnY.back()), 0u);
        } else {
            // Additive 0: nothing shows.
            EXPECT_EQ(logoTop(), -1);
        }
    }
    const int firstTen[] = {64, 66, 67, 69, 71, 72, 74, 75, 76, 78};
    for (int counter = 0; counter < 10; ++counter) {
        EXPECT_EQ(drawnY[counter], firstTen[counter]) << counter;
    }
    for (int counter = 0; counter <= 64; ++counter) {
        EXPECT_EQ(drawnY[counter] >= 90, counter >= 26) << counter;
        EXPECT_EQ(drawnY[counter] == 95, counter >= 54) << counter;
    }
    // Never 96: about 95.49 in the last draw.
    EXPECT_NEAR(lastDrawnY, 95.49f, 0.01f);
    EXPECT_EQ(rig.scene<Logo>()->state, Logo::Hold);

    for (int counter = 1; counter <= 64; ++counter) {
        rig.frame();
        EXPECT_EQ(logoTop(), 96) << counter;
        EXPECT_EQ(SceneRig::shown(150, 96), 0xFFFFFFu) << counter;
    }
    for (int counter = 1; counter <= 64; ++counter) {
        rig.frame();
        if (counter < 64) {
            EXPECT_EQ(logoTop(), 96) << counter;
            // Brightness falls by 4 per frame, for example 255 - 4 x 10 = 215 at counter 10.
            EXPECT_EQ(SceneRig::shown(150, 96) & 0xFF, static_cast<unsigned>(255 - 4 * counter)) << counter;
        } else {
            // Additive -1 acts as 0: the last frame shows no logo.
            EXPECT_EQ(logoTop(), -1);
        }
    }
    EXPECT_EQ(rig.request(), static_cast<int>(SceneId::Title));
}

}  // namespace
