// The continue prompt after a game that does not rank: its count of 999
// frames, Button2 hurrying it, Button1 starting the next game, and the
// fade-out to the rankings.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>

#include "SoloRig.h"
#include "kit/base/CRand.h"
#include "support/headless/Headless.h"

namespace {

// Rankings that a game scoring little never enters.
void prepareRankings() { test::writeFile("Data/easyscore.dat", SoloRig::rankingText(900000, 1000)); }

// Plays an "EASY" game to its top-out and runs it on to the first frame of
// the continue prompt.
void reachContinue(SoloRig& game) {
    ASSERT_TRUE(game.startGame(0));
    ASSERT_TRUE(game.topOut());
    ASSERT_TRUE(game.runUntil([&] { return game.solo()->state != SoloPlay::Shutter; }, 200));
    ASSERT_TRUE(game.runUntil([&] { return game.solo()->state != SoloPlay::EndMessage; }, 200));
    ASSERT_EQ(game.solo()->state, SoloPlay::Continue) << "the result must not rank";
    ASSERT_EQ(game.solo()->counter, 1);
}

struct LastFrameCase {
    bool pressButton1;
    int stateAfter;
};

void PrintTo(const LastFrameCase& c, std::ostream* os) { *os << (c.pressButton1 ? "Button1" : "no input"); }

class SoloPlayContinueLastFrame : public ::testing::TestWithParam<LastFrameCase> {};

TEST_P(SoloPlayContinueLastFrame, Button1OnTheLastCountFrameWins) {
    SoloRig game(prepareRankings);
    ASSERT_NO_FATAL_FAILURE(reachContinue(game));
    SoloPlay* solo = game.solo();
    game.frame();
    EXPECT_EQ(currentBgm, static_cast<int>(BgmId::GameOver));

    ASSERT_TRUE(game.runUntil([&] { return solo->counter == 999; }, 1000));
    EXPECT_EQ(solo->state, SoloPlay::Continue);
    const int lastBackground = solo->fade.current;
    game.press(GetParam().pressButton1 ? keys::Button1 : 0);

    EXPECT_EQ(solo->state, GetParam().stateAfter);
    EXPECT_EQ(solo->counter, 1);
    EXPECT_EQ(game.app().sceneRequest, static_cast<int>(SceneId::SoloPlay));
    if (GetParam().pressButton1) {
        // A new game: an empty well, the menu over a fade back to the first
        // picture, a display of zeros.
        EXPECT_EQ(solo->ctrl.state, QuorvelCtrl::Spawn);
        EXPECT_EQ(solo->ctrl.frameCount, 0);
        EXPECT_EQ(solo->fade.previous, lastBackground);
        EXPECT_EQ(solo->fade.current, game.app().images[img(ImageId::Bg00)]);
        // The new game's menu seeds the generator from the tick count.
        const std::uint32_t tick = 4242424;
        kit::headless::setTickCount(tick);
        const int nextPiece = solo->ctrl.nextPiece;
        game.frame();
        const int drawnAfterSeeding = kit::rand();
        kit::srand(tick);
        EXPECT_EQ(drawnAfterSeeding, kit::rand());
        EXPECT_EQ(solo->ctrl.nextPiece, nextPiece) << "the menu's next piece comes before the seeding";
        EXPECT_EQ(solo->state, SoloPlay::DifficultyMenu);
        EXPECT_EQ(solo->mode, -1);
        EXPECT_EQ(solo->menuCursor, 0);
        EXPECT_EQ(solo->score, 0);
        EXPECT_EQ(solo->time, 0);
        EXPECT_EQ(solo->fallCount, 0);
        EXPECT_EQ(currentBgm, static_cast<int>(BgmId::ModeSelect));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SoloPlayContinueLastFrame,
                         ::testing::Values(LastFrameCase{true, SoloPlay::NewGame},
                                           LastFrameCase{false, SoloPlay::Leave}));

TEST(SoloPlayContinue, Button2HeldEndsTheCountIn111FramesThenLeavesFor32) {
    SoloRig game(prepareRankings);
    ASSERT_NO_FATAL_FAILURE(reachContinue(game));
    SoloPlay* solo = game.solo();

    game.hold(keys::Button2);
    EXPECT_EQ(game.framesInState(), 111);
    game.hold(0);
    ASSERT_EQ(solo->state, SoloPlay::Leave);

    EXPECT_EQ(game.runUntilSceneChanges(), 32);
    EXPECT_EQ(game.request(), static_cast<int>(SceneId::ScoreDisplay));
    // The continue tune goes on into the rankings.
    EXPECT_EQ(currentBgm, static_cast<int>(BgmId::GameOver));
}

TEST(SoloPlayContinue, CountRunsOutIn999FramesWithoutInput) {
    SoloRig game(prepareRankings);
    ASSERT_NO_FATAL_FAILURE(reachContinue(game));
    EXPECT_EQ(game.framesInState(), 999);
    EXPECT_EQ(game.solo()->state, SoloPlay::Leave);
}

}  // namespace
