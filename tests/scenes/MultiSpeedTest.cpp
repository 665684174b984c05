// The speed of a long match: every well plays the second difficulty's speed
// records, one step faster every 600 frames from 190 seconds on, up to the
// tenth record; the next match starts again at the first.
#include <gtest/gtest.h>

#include <cstring>

#include "MultiRig.h"

namespace {

bool sameSpeed(const LevelSpeed& a, const LevelSpeed& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST(MultiSpeedTest, SpeedsUpFrom190SecondsToTheLastRecord) {
    MultiRig d;
    d.toPlay({0, 1, 2, 3});
    ASSERT_EQ(d.counter(), 1);
    // Let the match have lasted 9999 frames: the speed depends on the play
    // counter alone, so the next frame runs with counter 10000.
    d.match().counter = 10000;

    // The players never top out: a well is emptied whenever it waits to spawn.
    auto keepAlive = [&] {
        for (int s = 0; s < 4; ++s) {
            if (d.seat(s).ctrl.state == QuorvelCtrl::Spawn) {
                d.emptyWell(s);
            }
        }
    };
    // levelIndex expected after the frame that ran with play counter c.
    auto expectedIndex = [](int c) {
        if (c < 11400)
            return 0;
        int steps = (c - 11400) / 600 + 1;
        return steps > 9 ? 9 : steps;
    };
    const int kCheckpoints[] = {10000, 10799, 10800, 11399, 11400, 11401,
                                11999, 12000, 15600, 16199, 16200, 16800};
    int c = 9999;
    for (int checkpoint : kCheckpoints) {
        while (c < checkpoint) {
            d.frame();
            ++c;
            keepAlive();
        }
        ASSERT_EQ(d.matchState(), 4) << "play frame " << c;
        int index = expectedIndex(c);
        EXPECT_EQ(d.match().levelIndex, index) << "play frame " << c;
        for (int s = 0; s < 4; ++s) {
            EXPECT_TRUE(sameSpeed(d.seat(s).ctrl.speed, d.match().gameData.speeds[1][index]))
                << "seat " << s << ", play frame " << c;
        }
    }

    // Seats 1 to 3 top out at their next spawns, so seat 0 wins; the wells of
    // the next match are back at the first record.
    for (int n = 0; n < 3000 && d.matchState() == 4; ++n) {
        d.frame();
        for (int s = 0; s < 4; ++s) {
            if (d.seat(s).state == SeatState::Playing && d.seat(s).ctrl.state == QuorvelCtrl::Spawn) {
                if (s == 0) {
                    d.emptyWell(s);
                } else {
                    d.stackToTop(s);
                }
            }
        }
    }
    ASSERT_EQ(d.matchState(), 5);
    EXPECT_EQ(d.seat(0).state, SeatState::Won);
    d.runUntil([&] { return d.matchState() == 2; }, 2000);
    EXPECT_EQ(d.match().levelIndex, 0);
    for (int s = 0; s < 4; ++s) {
        EXPECT_TRUE(sameSpeed(d.seat(s).ctrl.speed, d.match().gameData.speeds[1][0])) << "seat " << s;
    }
}

}  // namespace
