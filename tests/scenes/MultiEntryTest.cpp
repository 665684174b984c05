// The entry of the multi-player scene: who joins, when the entry ends and
// where it leads (countdown or back to the title).
#include <gtest/gtest.h>

#include <vector>

#include "MultiRig.h"
#include "support/headless/Headless.h"

namespace {

struct NoMatchCase {
    const char* name;
    std::vector<int> joining;
};

void PrintTo(const NoMatchCase& c, std::ostream* os) {
    *os << "joining " << testing::PrintToString(c.joining);
}

class MultiEntryNoMatchTest : public ::testing::TestWithParam<NoMatchCase> {};

// With fewer than two players the count runs down from "9" to "0", the
// entry ends on its frame 900, 33 frames of fade-out follow, then the leave
// frame, and the title runs from the frame after it.
TEST_P(MultiEntryNoMatchTest, CountRunsOutAndTheSceneReturnsToTitle) {
    MultiRig d;
    d.frame();
    EXPECT_EQ(d.matchState(), 1);
    d.frames(kFramesBeforeEntry - 1);
    ASSERT_EQ(d.matchState(), 2);

    // Entry frames 1..899: the count, and the joining players.
    struct Shown {
        int counter;
        const char* text;
    };
    const Shown kShown[] = {{1, "9"}, {89, "9"}, {90, "8"}, {450, "4"}, {810, "0"}, {899, "0"}};
    size_t next = 0;
    d.markSounds();
    for (int c = 1; c <= 899; ++c) {
        if (c == 200) {
            for (int p : GetParam().joining) {
                d.hold(keys::Button1, p);
            }
        }
        d.frame();
        if (c == 200) {
            for (int p : GetParam().joining) {
                d.hold(0, p);
            }
        }
        ASSERT_EQ(d.matchState(), 2) << "entry frame " << c;
        if (next < std::size(kShown) && kShown[next].counter == c) {
            EXPECT_TRUE(d.showsTextEx(ImageId::Font16, 152, 8, 16, 16, 0, kShown[next].text))
                << "frame " << c;
            ++next;
        }
    }
    EXPECT_EQ(d.plays(SeId::Decide), static_cast<int>(GetParam().joining.size()));
    for (int s = 0; s < 4; ++s) {
        bool joined = false;
        for (int p : GetParam().joining) {
            joined = joined || p == s;
        }
        EXPECT_EQ(d.seat(s).state, joined ? SeatState::Joined : SeatState::Ready) << "seat " << s;
        EXPECT_TRUE(d.showsText(seatX(s) + 22, kSeatY + 96, joined ? " OK!" : "READY?"));
    }

    // Entry frame 900 still shows "0" and turns to the fade-out.
    d.frame();
    EXPECT_EQ(d.matchState(), 16);
    EXPECT_TRUE(d.showsTextEx(ImageId::Font16, 152, 8, 16, 16, 0, "0"));
    d.frames(32);
    EXPECT_EQ(d.matchState(), 16);
    d.frame();
    EXPECT_EQ(d.matchState(), 17);
    d.frame();  // the leave frame
    EXPECT_TRUE(d.inMultiPlay());
    EXPECT_EQ(d.app().sceneRequest, static_cast<int>(SceneId::Title));
    d.frame();
    EXPECT_EQ(d.app().currentScene, static_cast<int>(SceneId::Title));
    EXPECT_EQ(d.plays(SeId::Decide), static_cast<int>(GetParam().joining.size()));
}

INSTANTIATE_TEST_SUITE_P(Entry, MultiEntryNoMatchTest,
                         ::testing::Values(NoMatchCase{"Nobody", {}}, NoMatchCase{"OnlyPlayerTwo", {2}},
                                           NoMatchCase{"OnlyTheKeyboard", {0}}),
                         [](const auto& tc) { return std::string(tc.param.name); });

// The entry ends in the frame of the fourth press; the countdown that
// follows is silent and starts play after 120 frames, every seat aiming at
// the next seat.
TEST(MultiEntryTest, AllFourJoinEarly) {
    MultiRig d;
    d.toEntry();
    d.frames(10);
    d.markSounds();
    d.press(keys::Button1, {0});
    d.frames(3);
    d.press(keys::Button1, {1, 3});
    d.frames(3);
    EXPECT_EQ(d.matchState(), 2);
    EXPECT_EQ(d.seat(2).state, SeatState::Ready);
    d.press(keys::Button1, {2});
    EXPECT_EQ(d.matchState(), 3);
    EXPECT_EQ(d.counter(), 1);
    EXPECT_EQ(d.plays(SeId::Decide), 4);

    // The countdown: the word's appearing frames, "3", "2", "1", then the
    // start word in its normal and flash forms.
    struct Step {
        int counter;
        int wordY;
        const char* digit;  // nullptr: the start word instead
    };
    const Step kSteps[] = {{1, 64, "3"},       {2, 80, "3"},       {5, 96, "3"},       {6, 112, "3"},
                           {29, 112, "3"},     {30, 112, "2"},     {60, 112, "1"},     {89, 112, "1"},
                           {90, 112, nullptr}, {92, 112, nullptr}, {119, 112, nullptr}};
    d.markSounds();
    int c = 0;
    for (const Step& step : kSteps) {
        while (c < step.counter) {
            d.frame();
            ++c;
        }
        ASSERT_EQ(d.matchState(), 3);
        EXPECT_TRUE(d.showsSprite(ImageId::Words, {80, step.wordY, 80, 16}, 120, 80)) << "frame " << c;
        if (step.digit != nullptr) {
            EXPECT_TRUE(d.showsTextEx(ImageId::FontBig, 152, 96, 16, 16, -4, step.digit)) << "frame " << c;
        } else {
            Rect word{160, c % 4 == 0 ? 176 : 160, 24, 16};
            EXPECT_TRUE(d.showsSprite(ImageId::Words, word, 148, 96)) << "frame " << c;
        }
    }
    d.frame();  // counter 120: play starts
    EXPECT_EQ(d.matchState(), 4);
    for (int s = 0; s < 4; ++s) {
        EXPECT_EQ(d.seat(s).state, SeatState::Playing);
        EXPECT_EQ(d.seat(s).target, (s + 1) % 4);
    }
    for (const auto& call : kit::headless::soundCalls()) {
        EXPECT_NE(call.op, "play") << "the countdown makes no sound";
    }
    // The first pieces spawn in the first frame of play.
    d.frame();
    for (int s = 0; s < 4; ++s) {
        EXPECT_NE(d.seat(s).ctrl.state, QuorvelCtrl::Spawn) << "seat " << s;
    }
}

// A player still showing "READY?" who presses during the countdown plays in
// that match; a seat that never pressed sits it out as "ENTER?".
TEST(MultiEntryTest, LateJoinDuringTheCountdown) {
    MultiRig d;
    d.toEntry();
    d.press(keys::Button1, {0, 1});
    d.runUntil([&] { return d.matchState() != 2; }, 900);
    ASSERT_EQ(d.matchState(), 3);
    d.frames(59);
    d.markSounds();
    d.press(keys::Button1, {2});
    EXPECT_EQ(d.seat(2).state, SeatState::Joined);
    EXPECT_EQ(d.plays(SeId::Decide), 1);
    d.runUntil([&] { return d.matchState() == 4; }, 120);

    const SeatState kStates[] = {SeatState::Playing, SeatState::Playing, SeatState::Playing,
                                 SeatState::Enter};
    const int kTargets[] = {1, 2, 0, 0};
    for (int s = 0; s < 4; ++s) {
        EXPECT_EQ(d.seat(s).state, kStates[s]) << "seat " << s;
        EXPECT_EQ(d.seat(s).target, kTargets[s]) << "seat " << s;
    }
    d.frame();
    EXPECT_TRUE(d.showsText(seatX(3) + 22, kSeatY + 96, "ENTER?"));
}

// A seat that sat a match out and pressed during it shows "WAIT..."; the
// next entry makes it join in its first frame, silently, and ends as soon as
// the players of the last match have pressed again.
TEST(MultiEntryTest, WaitingSeatJoinsTheNextMatch) {
    MultiRig d;
    d.toPlay({0, 1});
    ASSERT_EQ(d.seat(2).state, SeatState::Enter);
    d.frames(20);
    d.markSounds();
    d.press(keys::Button1, {2});
    EXPECT_EQ(d.seat(2).state, SeatState::Wait);
    d.frame();
    EXPECT_TRUE(d.showsText(seatX(2) + 22, kSeatY + 96, "WAIT..."));

    // Seat 1 tops out; the result runs its 241 frames.
    d.clearingLock(1, 0);
    d.stackToTop(1);
    d.runUntil([&] { return d.matchState() == 5; }, 100);
    d.runUntil([&] { return d.matchState() == 2; }, 241);
    EXPECT_EQ(d.seat(2).state, SeatState::Wait);

    d.frame();  // entry frame 1: still "WAIT...", then joined
    EXPECT_EQ(d.seat(2).state, SeatState::Joined);
    EXPECT_TRUE(d.showsText(seatX(2) + 22, kSeatY + 96, "WAIT..."));
    d.frame();
    EXPECT_TRUE(d.showsText(seatX(2) + 22, kSeatY + 96, " OK!"));
    EXPECT_TRUE(d.showsText(seatX(3) + 22, kSeatY + 96, "ENTER?"));
    EXPECT_EQ(d.plays(SeId::Decide), 0);

    d.press(keys::Button1, {0});
    EXPECT_EQ(d.matchState(), 2);
    d.press(keys::Button1, {1});
    EXPECT_EQ(d.matchState(), 3);
    d.runUntil([&] { return d.matchState() == 4; }, 120);
    const SeatState kStates[] = {SeatState::Playing, SeatState::Playing, SeatState::Playing,
                                 SeatState::Enter};
    for (int s = 0; s < 4; ++s) {
        EXPECT_EQ(d.seat(s).state, kStates[s]) << "seat " << s;
    }
}

// An "ENTER?" seat that presses in the very frame in which the entry ends
// stays "WAIT..." through the match that follows.
TEST(MultiEntryTest, PressInTheLastEntryFrameWaitsForTheMatchAfter) {
    MultiRig d;
    d.toPlay({0, 1});
    d.clearingLock(1, 0);
    d.stackToTop(1);
    d.runUntil([&] { return d.matchState() == 5; }, 100);
    d.runUntil([&] { return d.matchState() == 2; }, 241);
    ASSERT_EQ(d.seat(3).state, SeatState::Enter);
    d.press(keys::Button1, {0});
    d.press(keys::Button1, {1, 3});  // the entry ends in this frame
    EXPECT_EQ(d.matchState(), 3);
    EXPECT_EQ(d.seat(3).state, SeatState::Wait);
    d.runUntil([&] { return d.matchState() == 4; }, 120);
    d.frames(30);
    EXPECT_EQ(d.seat(3).state, SeatState::Wait);
    EXPECT_TRUE(d.showsText(seatX(3) + 22, kSeatY + 96, "WAIT..."));
}

}  // namespace
