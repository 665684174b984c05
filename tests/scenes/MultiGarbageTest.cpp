// Garbage attacks between the seats: how many rows a clearing lock sends,
// where they go, how they are shown and when they rise.
#include <gtest/gtest.h>

#include <array>

#include "MultiRig.h"

namespace {

struct SendCase {
    int rows;        // rows the lock clears
    int flagBefore;  // the seat's combo flag before the lock
    int sent;        // rows that reach the target's queue
};

void PrintTo(const SendCase& c, std::ostream* os) {
    *os << c.rows << " rows, combo flag " << c.flagBefore << ": " << c.sent << " sent";
}

class MultiGarbageSendTest : public ::testing::TestWithParam<SendCase> {};

// Seat 0 aims at seat 1 at the start of a four-player match. A lock that
// clears rows sends rows in seat 0's colour to seat 1, aims at the next
// playing seat and sets the combo flag; a lock that clears none only drops
// the flag.
TEST_P(MultiGarbageSendTest, ClearingLockSendsRowsToTheTarget) {
    const SendCase& c = GetParam();
    MultiRig d;
    d.toPlay({0, 1, 2, 3});
    ASSERT_EQ(d.seat(0).target, 1);
    d.seat(0).comboFlag = c.flagBefore;

    d.clearingLock(0, c.rows);

    // Seat 1's piece is still falling, so nothing has risen yet.
    ASSERT_EQ(d.seat(1).ctrl.state, QuorvelCtrl::Falling);
    EXPECT_EQ(d.queued(1), c.sent);
    for (int k = 0; k < c.sent; ++k) {
        EXPECT_EQ(d.seat(1).ctrl.garbageQueue[k], 1) << "seat 0 sends colour 1";
    }
    for (int s : {0, 2, 3}) {
        EXPECT_EQ(d.queued(s), 0) << "seat " << s;
    }
    EXPECT_EQ(d.seat(0).target, c.rows > 0 ? 2 : 1);
    EXPECT_EQ(d.seat(0).comboFlag, c.rows > 0 ? 1 : 0);
    EXPECT_EQ(d.seat(0).ctrl.linesCleared, 0);
}

INSTANTIATE_TEST_SUITE_P(RowsSent, MultiGarbageSendTest,
                         ::testing::Values(SendCase{0, 1, 0}, SendCase{1, 0, 0}, SendCase{1, 1, 1},
                                           SendCase{2, 0, 1}, SendCase{2, 1, 2}, SendCase{3, 0, 2},
                                           SendCase{3, 1, 4}, SendCase{4, 0, 4}, SendCase{4, 1, 4}),
                         [](const auto& tc) {
                             return "Rows" + std::to_string(tc.param.rows) + "Flag" +
                                    std::to_string(tc.param.flagBefore);
                         });

// Queued rows show as icons of the sender under the target's well, and rise
// in the sender's colour, one per frame, before the target's next piece.
TEST(MultiGarbageTest, RowsRiseInTheSendersColourBeforeTheNextSpawn) {
    MultiRig d;
    d.toPlay({0, 1, 2, 3});
    d.seat(0).comboFlag = 0;
    d.clearingLock(0, 3);  // two rows for seat 1
    ASSERT_EQ(d.queued(1), 2);

    d.frame();
    const Rect kSeat0Icon{0, 32, 8, 8};
    for (int k = 0; k < 2; ++k) {
        EXPECT_TRUE(d.showsSprite(ImageId::Multi, kSeat0Icon, seatX(1) + 8 + 8 * k, kSeatY + 186))
            << "icon " << k;
    }

    // Seat 1 locks its piece; from then on its rows rise before it spawns.
    d.clearingLock(1, 0);
    std::array<int, 13> bottom{};
    for (int c = 0; c < 13; ++c) {
        bottom[c] = d.seat(1).ctrl.board.getRaw(c, 19);
    }
    int piecesBefore = d.seat(1).ctrl.nextPiece;
    int rises = 0;
    for (int n = 0; n < 200 && d.seat(1).ctrl.state == QuorvelCtrl::Spawn; ++n) {
        int before = d.queued(1);
        d.frame();
        if (d.queued(1) < before) {
            ++rises;
            EXPECT_EQ(d.seat(1).ctrl.state, QuorvelCtrl::Spawn) << "no piece spawns with a row rising";
            EXPECT_EQ(d.seat(1).ctrl.nextPiece, piecesBefore);
        }
    }
    EXPECT_EQ(rises, 2);
    EXPECT_EQ(d.queued(1), 0);
    EXPECT_NE(d.seat(1).ctrl.state, QuorvelCtrl::Spawn);
    for (int c = 0; c < 13; ++c) {
        int expected = bottom[c] != 0 ? 1 : 0;
        EXPECT_EQ(d.seat(1).ctrl.board.getRaw(c, 19), expected) << "column " << c;
        EXPECT_EQ(d.seat(1).ctrl.board.getRaw(c, 18), expected) << "column " << c;
        EXPECT_EQ(d.seat(1).ctrl.board.getRaw(c, 17), bottom[c]) << "column " << c;
    }
}

// After each clearing lock the target passes to the next playing seat after
// it, skipping seats that sit the match out and the attacker itself.
TEST(MultiGarbageTest, TargetPassesFromOpponentToOpponent) {
    MultiRig d;
    d.toEntry();
    d.press(keys::Button1, {0, 1, 3});
    d.runUntil([&] { return d.matchState() == 4; }, 1100);
    ASSERT_EQ(d.seat(2).state, SeatState::Enter);
    ASSERT_EQ(d.seat(0).target, 1);
    EXPECT_EQ(d.seat(2).target, 3) << "a seat that sits out still gets a playing target";

    const int kTargets[] = {3, 1, 3};
    for (int expected : kTargets) {
        d.clearingLock(0, 1);
        EXPECT_EQ(d.seat(0).target, expected);
        // The rows must not pile up to a top-out.
        d.emptyWell(0);
    }
    // A lock that clears no row leaves the target.
    d.clearingLock(0, 0);
    EXPECT_EQ(d.seat(0).target, 3);
}

// Seat 0 tops out in the same frame in which seat 1, its only opponent,
// reads a lock that cleared rows: the rows still go to seat 0, seat 1 keeps
// seat 0 as its target (nobody else plays) and wins at the end of the frame.
TEST(MultiGarbageTest, RowsSentInTheFrameOfTheTargetsTopOut) {
    MultiRig d;
    d.toPlay({0, 1});
    d.lockOverRows(1, 2);

    // Seat 0's next frame is a spawn into a stacked well.
    QuorvelCtrl& victim = d.seat(0).ctrl;
    victim.state = QuorvelCtrl::Spawn;
    victim.wait = 0;
    d.stackToTop(0);
    d.seat(1).comboFlag = 0;
    d.frame();

    EXPECT_EQ(d.seat(0).state, SeatState::Lost);
    EXPECT_EQ(d.seat(1).state, SeatState::Won);
    EXPECT_EQ(d.matchState(), 5);
    EXPECT_EQ(d.queued(0), 1);
    EXPECT_EQ(victim.garbageQueue[0], 3) << "seat 1 sends colour 3";
    EXPECT_EQ(d.seat(1).target, 0);
}

struct TargetCase {
    const char* name;
    std::array<SeatState, 4> states;
    int attacker;
    int current;
    int expected;
};

void PrintTo(const TargetCase& c, std::ostream* os) {
    static const char* const kStateNames[] = {"ready", "joined", "enter", "wait", "playing", "lost", "won"};
    *os << "seat " << c.attacker << " aiming at " << c.current << ", seats";
    for (SeatState state : c.states) {
        *os << ' ' << kStateNames[static_cast<int>(state)];
    }
}

class MultiNextTargetTest : public ::testing::TestWithParam<TargetCase> {};

TEST_P(MultiNextTargetTest, FirstPlayingSeatAfterTheCurrentTarget) {
    const TargetCase& c = GetParam();
    MultiRig d;
    d.frame();
    for (int s = 0; s < 4; ++s) {
        d.seat(s).state = c.states[s];
    }
    EXPECT_EQ(d.match().nextTarget(c.attacker, c.current), c.expected);
}

constexpr SeatState P = SeatState::Playing;
constexpr SeatState L = SeatState::Lost;
constexpr SeatState E = SeatState::Enter;

INSTANTIATE_TEST_SUITE_P(Targets, MultiNextTargetTest,
                         ::testing::Values(TargetCase{"StartOfPlayFourSeats", {P, P, P, P}, 2, 2, 3},
                                           TargetCase{"WrapsAround", {P, P, P, P}, 3, 3, 0},
                                           TargetCase{"SkipsTheAttacker", {P, P, P, P}, 0, 3, 1},
                                           TargetCase{"SkipsSeatsNotPlaying", {P, L, E, P}, 0, 0, 3},
                                           TargetCase{"TwoPlayersAlwaysTheOther", {P, E, P, E}, 0, 2, 2},
                                           TargetCase{"SittingOutSeatAimsAtAPlayer", {P, P, E, E}, 2, 2, 0},
                                           TargetCase{"NobodyElseKeepsTheCurrent", {P, L, L, E}, 0, 1, 1},
                                           TargetCase{"OnlyTheCurrentIsLeft", {L, P, L, P}, 3, 1, 1}),
                         [](const auto& tc) { return std::string(tc.param.name); });

}  // namespace
