// The end of a match: who wins, the fanfare, the result's 241 frames and
// the wins counted when it ends.
#include <gtest/gtest.h>

#include <vector>

#include "MultiRig.h"

namespace {

struct EndCase {
    const char* name;
    std::vector<int> players;
    std::vector<int> toppingOut;  // their wells are stacked before the first spawn
    int winner;                   // -1: nobody
};

void PrintTo(const EndCase& c, std::ostream* os) {
    *os << "players " << testing::PrintToString(c.players) << ", topping out "
        << testing::PrintToString(c.toppingOut) << ", winner " << c.winner;
}

class MultiMatchEndTest : public ::testing::TestWithParam<EndCase> {};

// Every seat named tops out with its first piece, all in the first frame of
// play. The match ends in that frame: the one seat left playing wins with
// the fanfare; when nobody is left, nobody wins and no fanfare plays. The
// result shows the texts for 241 frames, then the wins rise, the seats are
// ready again, the wells are emptied and the next entry begins.
TEST_P(MultiMatchEndTest, MatchEndsInTheFrameOfTheTopOut) {
    const EndCase& c = GetParam();
    MultiRig d;
    d.toEntry();
    d.press(keys::Button1, c.players);
    d.runUntil([&] { return d.matchState() == 3; }, 900);
    for (int s : c.toppingOut) {
        d.stackToTop(s);
    }
    d.runUntil([&] { return d.matchState() == 4; }, 120);
    d.markSounds();

    d.frame();
    ASSERT_EQ(d.matchState(), 5);
    auto isPlayer = [&](int s) {
        for (int p : c.players) {
            if (p == s)
                return true;
        }
        return false;
    };
    for (int s = 0; s < 4; ++s) {
        SeatState expected = !isPlayer(s)    ? SeatState::Enter
                             : s == c.winner ? SeatState::Won
                                             : SeatState::Lost;
        EXPECT_EQ(d.seat(s).state, expected) << "seat " << s;
    }
    EXPECT_EQ(d.plays(SeId::HiScore), c.winner >= 0 ? 1 : 0);

    d.frame();
    for (int s : c.players) {
        EXPECT_TRUE(d.showsText(seatX(s) + 16, kSeatY + 96, s == c.winner ? "YOU WIN!" : "YOU LOSE")) << s;
    }
    d.frames(239);  // result frames 2..240
    EXPECT_EQ(d.matchState(), 5);
    for (int s = 0; s < 4; ++s) {
        EXPECT_EQ(d.seat(s).wins, 0) << "seat " << s;
    }
    EXPECT_EQ(d.plays(SeId::HiScore), c.winner >= 0 ? 1 : 0);

    d.frame();  // result frame 241
    EXPECT_EQ(d.matchState(), 2);
    EXPECT_EQ(d.counter(), 1);
    for (int s = 0; s < 4; ++s) {
        EXPECT_EQ(d.seat(s).wins, s == c.winner ? 1 : 0) << "seat " << s;
        EXPECT_EQ(d.seat(s).state, isPlayer(s) ? SeatState::Ready : SeatState::Enter) << "seat " << s;
        for (int r = -1; r < 20; ++r) {
            for (int col = 0; col < 13; ++col) {
                ASSERT_EQ(d.seat(s).ctrl.board.getRaw(col, r), 0) << "seat " << s << " well emptied";
            }
        }
    }
    d.frame();
    for (int s = 0; s < 4; ++s) {
        EXPECT_TRUE(d.showsText(seatX(s) + 10, kSeatY + 26, s == c.winner ? "1" : "0")) << "seat " << s;
    }

    // The players of the match are asked again; the next match runs.
    d.press(keys::Button1, c.players);
    EXPECT_EQ(d.matchState(), 3);
}

INSTANTIATE_TEST_SUITE_P(Ends, MultiMatchEndTest,
                         ::testing::Values(EndCase{"TwoPlayersOneTopsOut", {0, 1}, {1}, 0},
                                           EndCase{"TwoPlayersBothTopOutAtOnce", {0, 1}, {0, 1}, -1},
                                           EndCase{"ThreePlayersTwoTopOutAtOnce", {0, 2, 3}, {0, 3}, 2},
                                           EndCase{"ThreePlayersAllTopOutAtOnce", {1, 2, 3}, {1, 2, 3}, -1}),
                         [](const auto& tc) { return std::string(tc.param.name); });

// A top-out in the middle of a match: the seat still draws as a playing
// seat in the frame of its top-out (its target arrow and icon), the other
// player wins in that same frame and "YOU LOSE" shows from the next.
TEST(MultiMatchEndTest, TopOutDuringPlay) {
    MultiRig d;
    d.toPlay({0, 1});
    d.frames(40);
    d.clearingLock(1, 0);
    d.stackToTop(1);
    d.markSounds();
    d.runUntil([&] { return d.seat(1).state != SeatState::Playing; }, 200);

    EXPECT_EQ(d.seat(1).state, SeatState::Lost);
    EXPECT_EQ(d.seat(0).state, SeatState::Won);
    EXPECT_EQ(d.matchState(), 5);
    EXPECT_EQ(d.plays(SeId::HiScore), 1);
    EXPECT_TRUE(d.showsSprite(ImageId::Multi, {32, 32, 16, 16}, seatX(1) + 40, kSeatY + 198));
    EXPECT_TRUE(d.showsSprite(ImageId::Multi, {0, 0, 16, 16}, seatX(1) + 56, kSeatY + 198));
    EXPECT_FALSE(d.showsText(seatX(1) + 16, kSeatY + 96, "YOU LOSE"));

    d.frame();
    EXPECT_TRUE(d.showsText(seatX(1) + 16, kSeatY + 96, "YOU LOSE"));
    EXPECT_TRUE(d.showsText(seatX(0) + 16, kSeatY + 96, "YOU WIN!"));
    EXPECT_EQ(d.plays(SeId::HiScore), 1);
}

}  // namespace
