// Renders a four-seat match on the headless screen and keeps the picture as
// <build>/screenshots/multi-four-seats.bmp, for a person to look at.
#include <gtest/gtest.h>

#include "MultiRig.h"
#include "support/Screenshot.h"

namespace {

TEST(MultiScreenshotTest, FourSeatMatch) {
    MultiRig d;
    d.toPlay({0, 1, 2, 3});
    d.frames(60);
    d.seat(0).comboFlag = 0;
    d.clearingLock(0, 4);  // four rows for seat 1
    d.clearingLock(2, 2);  // one row for seat 3
    d.clearingLock(3, 0);
    d.stackToTop(3);
    d.runUntil([&] { return d.seat(3).state == SeatState::Lost; }, 200);
    d.frames(30);

    EXPECT_EQ(d.matchState(), 4);
    for (int s = 0; s < 4; ++s) {
        EXPECT_TRUE(d.showsSprite(ImageId::Multi, {32 * s, 16, 32, 16}, seatX(s) + 8, kSeatY + 198)) << s;
    }
    EXPECT_TRUE(d.showsText(seatX(3) + 16, kSeatY + 96, "YOU LOSE"));
    EXPECT_GT(d.queued(1), 0);
    EXPECT_TRUE(test::savePresentedFrame("multi-four-seats"));
}

}  // namespace
