// Reaching the clear level: "EASY" ends at 300, the other difficulties at
// 1000, with the clear tune, the longer shutter and message, and the name
// entry's band starting from the taller message band.
#include <gtest/gtest.h>

#include <ostream>

#include "SoloRig.h"

namespace {

// Rankings that every cleared game enters.
void prepareRankings() { SoloRig::writeEveryRanking(SoloRig::rankingText(-1, 1)); }

struct ClearCase {
    int difficulty;
    int levelBefore;
    int rows;
    int clearLevel;
    ImageId background;
    int speedRecord;  // -1: the speed stays as it was
};

void PrintTo(const ClearCase& c, std::ostream* os) {
    *os << "difficulty " << c.difficulty << ", level " << c.levelBefore << " + " << c.rows << " rows";
}

class SoloPlayClear : public ::testing::TestWithParam<ClearCase> {};

TEST_P(SoloPlayClear, EndsTheGameAtTheClearLevel) {
    const ClearCase& test = GetParam();
    SoloRig game(prepareRankings);
    ASSERT_TRUE(game.startGame(test.difficulty));
    SoloPlay* solo = game.solo();
    game.frame();  // the first piece spawns
    ASSERT_EQ(solo->state, SoloPlay::Play);

    // The well reports a lock that clears rows.
    solo->level = test.levelBefore;
    const LevelSpeed speedBefore = solo->ctrl.speed;
    solo->ctrl.lockedFlag = 1;
    solo->ctrl.linesCleared = test.rows;
    game.markSounds();
    game.frame();

    EXPECT_EQ(solo->state, SoloPlay::Shutter);
    EXPECT_EQ(solo->level, test.clearLevel);
    EXPECT_TRUE(solo->isCleared());
    EXPECT_FLOAT_EQ(solo->anim, 240.0f);
    EXPECT_EQ(game.plays(SeId::LevelUp), 1);
    EXPECT_EQ(currentBgm, static_cast<int>(BgmId::Clear));
    EXPECT_EQ(solo->fade.current, game.app().images[img(test.background)]);
    const LevelSpeed& expected =
        test.speedRecord < 0 ? speedBefore : solo->gameData.speeds[test.difficulty][test.speedRecord];
    EXPECT_EQ(solo->ctrl.speed.lockDelay, expected.lockDelay);
    EXPECT_EQ(solo->ctrl.speed.fallInterval, expected.fallInterval);
    EXPECT_EQ(solo->ctrl.speed.spawnDelay, expected.spawnDelay);
    // The well is no longer stepped once the game is over.
    const int wellState = solo->ctrl.state;

    // The finished well stays in view, then the shutter closes: 240 frames.
    game.markSounds();
    EXPECT_EQ(game.framesInState(), 240);
    EXPECT_EQ(game.plays(SeId::ShutOut), 1);
    EXPECT_EQ(solo->ctrl.state, wellState);
    ASSERT_EQ(solo->state, SoloPlay::EndMessage);
    EXPECT_FLOAT_EQ(solo->anim, 360.0f);

    // The congratulations stay 360 frames; the result ranks.
    EXPECT_EQ(game.framesInState(), 360);
    ASSERT_EQ(solo->state, SoloPlay::NameEntry);
    EXPECT_FLOAT_EQ(solo->anim, 40.0f);
    EXPECT_EQ(solo->level, test.clearLevel);
}

INSTANTIATE_TEST_SUITE_P(Cases, SoloPlayClear,
                         ::testing::Values(ClearCase{0, 299, 3, 300, ImageId::Bg04, 3},
                                           ClearCase{1, 998, 1, 1000, ImageId::Bg11, -1},
                                           ClearCase{2, 997, 4, 1000, ImageId::Bg11, -1},
                                           ClearCase{3, 999, 2, 1000, ImageId::Bg11, -1}));

// Past 300 only "EASY" ends; the others play on.
TEST(SoloPlayClear, OnlyEasyEndsAt300) {
    SoloRig game(prepareRankings);
    ASSERT_TRUE(game.startGame(1));
    SoloPlay* solo = game.solo();
    game.frame();
    solo->level = 299;
    solo->ctrl.lockedFlag = 1;
    solo->ctrl.linesCleared = 3;
    game.frame();
    EXPECT_EQ(solo->level, 302);
    EXPECT_EQ(solo->state, SoloPlay::Play);
    EXPECT_FALSE(solo->isCleared());
    EXPECT_EQ(currentBgm, static_cast<int>(BgmId::SoloPlay));
}

}  // namespace
