#include <gtest/gtest.h>

#include <climits>

#include "SceneRig.h"
#include "kit/Kit.h"
#include "scenes/BgFade.h"
#include "support/headless/Headless.h"

namespace {

// Draws the fade onto a cleared back buffer and returns the pixel it shows.
std::uint32_t drawn(BgFade& fade, Graphics& graphics) {
    kit::clearScreen();
    fade.draw(&graphics);
    return kit::headless::pixel(160, 120) & 0xFFFFFF;
}

int red(std::uint32_t c) { return (c >> 16) & 0xFF; }
int blue(std::uint32_t c) { return c & 0xFF; }

class BgFadeTest : public testing::Test {
protected:
    void SetUp() override {
        writeSolidBmp("image/bg00.bmp", 320, 240, 0x0000F0);
        writeSolidBmp("image/bg01.bmp", 320, 240, 0xF00000);
        rig = std::make_unique<SceneRig>(SceneId::Logo);
        blueImage = rig->app().images[img(ImageId::Bg00)];
        redImage = rig->app().images[img(ImageId::Bg01)];
        ASSERT_NE(blueImage, -1);
        ASSERT_NE(redImage, -1);
    }
    Graphics& graphics() { return rig->app().graphics; }

    test::HeadlessKit scratch{false};
    std::unique_ptr<SceneRig> rig;
    int blueImage = -1;
    int redImage = -1;
};

TEST_F(BgFadeTest, TheNewPictureFadesInOverTheOldOneAtItsSpeed) {
    BgFade fade;
    EXPECT_EQ(fade.current, -1);
    fade.set(blueImage, 255);
    EXPECT_EQ(fade.previous, -1);
    // Speed 255 is a cut.
    EXPECT_EQ(drawn(fade, graphics()), 0x0000F0u);

    fade.set(redImage, 8);
    EXPECT_EQ(fade.previous, blueImage);
    EXPECT_EQ(fade.current, redImage);
    int lastRed = 0;
    for (int k = 1; k <= 31; ++k) {
        std::uint32_t c = drawn(fade, graphics());
        // Alpha 8k of red over opaque blue.
        EXPECT_NEAR(red(c), 240 * 8 * k / 255, 1) << k;
        EXPECT_NEAR(blue(c), 240 - 240 * 8 * k / 255, 1) << k;
        EXPECT_GT(red(c), lastRed);
        lastRed = red(c);
    }
    // 8 x 32 = 256 is cut to 255: the new picture alone, opaque.
    EXPECT_EQ(drawn(fade, graphics()), 0xF00000u);
    EXPECT_EQ(drawn(fade, graphics()), 0xF00000u);
    EXPECT_EQ(fade.counter, 33);
}

TEST_F(BgFadeTest, TheFirstPictureFadesInOverBlack) {
    BgFade fade;
    fade.set(blueImage, 8);
    EXPECT_NEAR(blue(drawn(fade, graphics())), 240 * 8 / 255, 1);
    EXPECT_EQ(red(drawn(fade, graphics())), 0);
}

TEST_F(BgFadeTest, AChangeDuringAFadeFadesFromTheUnfinishedPicture) {
    BgFade fade;
    fade.set(blueImage, 255);
    drawn(fade, graphics());
    fade.set(redImage, 8);
    for (int k = 0; k < 5; ++k) {
        drawn(fade, graphics());
    }
    // The red picture, half faded in, is now the one faded from: opaque.
    fade.set(blueImage, 8);
    std::uint32_t c = drawn(fade, graphics());
    EXPECT_NEAR(red(c), 240 - 240 * 8 / 255, 1);
    EXPECT_NEAR(blue(c), 240 * 8 / 255, 1);
    // Two changes before a draw: the first new picture is the one faded from.
    fade.set(redImage, 8);
    fade.set(blueImage, 8);
    EXPECT_EQ(fade.previous, redImage);
    // A change to the same picture shows no change at all.
    fade.set(blueImage, 255);
    drawn(fade, graphics());
    fade.set(blueImage, 8);
    EXPECT_EQ(drawn(fade, graphics()), 0x0000F0u);
}

TEST_F(BgFadeTest, AlphaStaysOpaqueHoweverLongThePictureStays) {
    BgFade fade;
    fade.set(redImage, 8);
    fade.counter = INT_MAX - 2;
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(drawn(fade, graphics()), 0xF00000u) << k;
    }
    fade.set(blueImage, 255);
    fade.counter = INT_MAX - 1;
    EXPECT_EQ(drawn(fade, graphics()), 0x0000F0u);
}

}  // namespace
