// The SDL joypads: the mask layout from axes, hat and buttons, and a software
// joystick standing in for a real one (plugged, moved, unplugged, replugged).
#include <gtest/gtest.h>

#include "kit/sdl/SdlJoypads.h"
#include "support/VirtualJoypad.h"

namespace {

// Directions take the low four mask bits; buttons start at bit 4.
constexpr int kDown = 0x01, kLeft = 0x02, kRight = 0x04, kUp = 0x08;
// The hat bit values that maskOf takes as its third argument.
constexpr int kHatUp = 0x01, kHatRight = 0x02, kHatDown = 0x04, kHatLeft = 0x08;
// The largest axis magnitude that still counts as centred.
constexpr int kEdge = kit::SdlJoypads::kDeadZone;

TEST(SdlJoypadMask, DirectionsComeFromAxesOutsideTheDeadZoneAndFromTheHat) {
    struct Case {
        int x, y, hat;
        int mask;
    };
    // Opposite directions are never cancelled: an axis pushed left and a hat pushed right set both
    // bits.
    const Case cases[] = {
        {0, 0, 0, 0},
        {kEdge, -kEdge, 0, 0},  // on the edge of the dead zone: still centred
        {kEdge + 1, 0, 0, kRight},
        {-kEdge - 1, 0, 0, kLeft},
        {0, kEdge + 1, 0, kDown},
        {0, -kEdge - 1, 0, kUp},
        {-32768, -32768, 0, kLeft | kUp},
        {32767, 32767, 0, kRight | kDown},
        {0, 0, kHatUp | kHatLeft, kUp | kLeft},
        {0, 0, kHatDown | kHatRight, kDown | kRight},
        {-32768, 0, kHatRight, kLeft | kRight},  // axis and hat together
    };
    for (const Case& c : cases) {
        EXPECT_EQ(kit::SdlJoypads::maskOf(c.x, c.y, c.hat, 0), c.mask)
            << "x " << c.x << " y " << c.y << " hat " << c.hat;
    }
}

TEST(SdlJoypadMask, ButtonNIsBitFourPlusNForTheFirst24Buttons) {
    for (int n = 0; n < 24; ++n) {
        EXPECT_EQ(kit::SdlJoypads::maskOf(0, 0, 0, 1u << n), 1 << (4 + n)) << n;
    }
    // Buttons 24 to 31 are dropped, so 24 set bits shifted up by 4 give 0x0FFFFFF0.
    EXPECT_EQ(kit::SdlJoypads::maskOf(0, 0, 0, 0xFF000000u), 0);
    EXPECT_EQ(kit::SdlJoypads::maskOf(0, 0, 0, 0xFFFFFFFFu), 0x0FFFFFF0);
}

// `pads_` is built before each test creates its virtual joysticks, so answers() must find
// joysticks plugged in after construction. TearDown's end() releases them before the next test.
class SdlJoypadsTest : public ::testing::Test {
protected:
    void TearDown() override { pads_.end(); }
    kit::SdlJoypads pads_;
};

TEST_F(SdlJoypadsTest, APluggedJoystickAnswersAndGivesItsMask) {
    kit::VirtualJoypad stick;
    ASSERT_TRUE(stick.plugged());
    EXPECT_GE(pads_.slots(), 1);
    // answers() and poll() count pads from 0, while mask() counts from 1.
    ASSERT_TRUE(pads_.answers(0));
    EXPECT_FALSE(pads_.answers(1));
    EXPECT_FALSE(pads_.answers(4));
    EXPECT_FALSE(pads_.answers(-1));
    EXPECT_TRUE(pads_.poll(0));
    EXPECT_EQ(pads_.mask(1), 0);

    stick.setAxis(0, -20000);
    stick.setHat(kHatDown);
    stick.setButton(0, true);
    stick.setButton(23, true);
    // Axis 0 at -20000 is past the dead zone, so kLeft (0x02). Hat down gives kDown (0x01). Button
    // 0 gives 0x10 and button 23 gives 1 << 27.
    EXPECT_EQ(pads_.mask(1), kLeft | kDown | 0x10 | (1 << 27));
    // An axis exactly at kEdge reads as centred, leaving only button 23 in the mask.
    stick.setAxis(0, kEdge);
    stick.setHat(0);
    stick.setButton(0, false);
    EXPECT_EQ(pads_.mask(1), 1 << 27);
    // Kit pad numbers run 1..4; others have no joystick.
    EXPECT_EQ(pads_.mask(0), 0);
    EXPECT_EQ(pads_.mask(2), 0);
    EXPECT_EQ(pads_.mask(5), 0);
}

TEST_F(SdlJoypadsTest, AnUnpluggedJoystickFailsItsPollUntilPluggedInAgain) {
    kit::VirtualJoypad stick;
    ASSERT_TRUE(pads_.answers(0));
    stick.setButton(2, true);
    ASSERT_EQ(pads_.mask(1), 1 << 6);

    stick.unplug();
    EXPECT_FALSE(pads_.poll(0));
    // A second poll still fails; the pad does not recover on its own.
    EXPECT_FALSE(pads_.poll(0));
    EXPECT_EQ(pads_.mask(1), 0);

    stick.plugIn();
    // Once the joystick is back, the same pad polls successfully again, and button 5 shows as bit
    // 9.
    EXPECT_TRUE(pads_.poll(0));
    stick.setButton(5, true);
    EXPECT_EQ(pads_.mask(1), 1 << 9);
}

TEST_F(SdlJoypadsTest, AJoystickPluggedInAfterProbingIsNotTakenByAnotherPad) {
    kit::VirtualJoypad first;
    kit::VirtualJoypad second;
    ASSERT_TRUE(pads_.answers(0));
    ASSERT_TRUE(pads_.answers(1));
    first.unplug();
    EXPECT_FALSE(pads_.poll(0));
    // The second joystick is pad 1's; pad 0 does not take it over.
    EXPECT_TRUE(pads_.poll(1));
    // Pad 0 keeps failing even though a joystick answers, since that joystick already belongs to
    // pad 1.
    EXPECT_FALSE(pads_.poll(0));
    second.setButton(1, true);
    // Pad 1's joystick is kit pad 2, and its button 1 is bit 5.
    EXPECT_EQ(pads_.mask(2), 1 << 5);
    EXPECT_EQ(pads_.mask(1), 0);
}

TEST_F(SdlJoypadsTest, NoJoystickNoPad) {
    // With no virtual joystick created, nothing answers, polls or sets a bit.
    EXPECT_FALSE(pads_.answers(0));
    EXPECT_FALSE(pads_.poll(0));
    EXPECT_EQ(pads_.mask(1), 0);
}

}  // namespace
