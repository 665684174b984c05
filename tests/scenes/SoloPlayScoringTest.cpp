// The arithmetic of a solo game, driven through the lock handshake with the
// well: points by rows and combo, the level rules around the hundreds, the
// grades, and the sound, music, background and speed at each hundred.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

#include "SoloRig.h"
#include "kit/Kit.h"
#include "shell/Text.h"
#include "support/headless/Headless.h"

namespace {

class SoloPlayScoring : public SoloPartTest {
protected:
    SoloPlayScoring() : SoloPartTest(SoloPlay::Play) {}
    void SetUp() override {
        SoloPartTest::SetUp();
        solo->mode = 1;
        currentBgm = static_cast<int>(BgmId::SoloPlay);
    }

    // One play frame in which the well reports a lock that cleared rows.
    void lock(int rows) {
        solo->ctrl.lockedFlag = 1;
        solo->ctrl.linesCleared = rows;
        solo->updateScoring();
    }
};

TEST_F(SoloPlayScoring, FramesWithoutLockCountOnlyTheTime) {
    solo->combo = 2;
    solo->ctrl.lockedFlag = 0;
    solo->ctrl.linesCleared = 0;
    for (int i = 0; i < 3600; ++i) {
        solo->updateScoring();
    }
    EXPECT_EQ(solo->time, 3600);
    EXPECT_EQ(solo->combo, 2);
    EXPECT_EQ(solo->level, 0);
    EXPECT_EQ(solo->fallCount, 0);
    char text[12];
    EXPECT_STREQ(formatTime(solo->time, text), "01:00:00");
}

struct PointsCase {
    int rows;
    int comboBefore;
    int points;
};

void PrintTo(const PointsCase& c, std::ostream* os) { *os << c.rows << " rows, combo " << c.comboBefore; }

class SoloPlayPoints : public SoloPlayScoring, public ::testing::WithParamInterface<PointsCase> {};

TEST_P(SoloPlayPoints, RowsAndComboGivePoints) {
    const PointsCase& test = GetParam();
    solo->combo = test.comboBefore;
    solo->score = 1000;
    solo->level = 10;
    solo->erased = 5;
    lock(test.rows);
    EXPECT_EQ(solo->points, test.points);
    EXPECT_EQ(solo->score, 1000 + test.points);
    EXPECT_EQ(solo->erased, 5 + test.rows);
    EXPECT_EQ(solo->level, 11 + test.rows);
    EXPECT_EQ(solo->fallCount, 1);
    EXPECT_EQ(solo->combo, test.comboBefore + 1);
    EXPECT_EQ(solo->lastLines, test.rows);
    EXPECT_EQ(solo->pointsTimer, 1);
    EXPECT_EQ(solo->comboTimer, test.comboBefore >= 1 ? 1 : 0);
    EXPECT_EQ(solo->ctrl.lockedFlag, 0);
    EXPECT_EQ(solo->ctrl.linesCleared, 0);
}

INSTANTIATE_TEST_SUITE_P(Table, SoloPlayPoints,
                         ::testing::Values(PointsCase{1, 0, 100}, PointsCase{1, 1, 400},
                                           PointsCase{1, 2, 700}, PointsCase{2, 0, 250},
                                           PointsCase{2, 1, 700}, PointsCase{3, 0, 750},
                                           PointsCase{3, 2, 1950}, PointsCase{4, 0, 2000},
                                           PointsCase{4, 3, 4250}));

TEST_F(SoloPlayScoring, LockWithoutRowsEndsTheCombo) {
    lock(1);
    lock(2);
    EXPECT_EQ(solo->combo, 2);
    EXPECT_EQ(solo->comboTimer, 1);
    lock(0);
    EXPECT_EQ(solo->combo, 0);
    EXPECT_EQ(solo->points, 700) << "the points of the last clearing lock stay";
    lock(1);
    EXPECT_EQ(solo->points, 100);
}

struct LevelCase {
    int difficulty;
    int levelBefore;
    int rows;
    int levelAfter;
    // Expected when a hundred is passed (k > 0); otherwise nothing changes.
    int hundred;
    BgmId music;  // the music after the lock
};

void PrintTo(const LevelCase& c, std::ostream* os) {
    *os << "difficulty " << c.difficulty << ", level " << c.levelBefore << " + " << c.rows << " rows";
}

class SoloPlayLevels : public SoloPlayScoring, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(SoloPlayLevels, LocksAndRowsRaiseTheLevel) {
    const LevelCase& test = GetParam();
    solo->mode = test.difficulty;
    solo->level = test.levelBefore;
    const int background = solo->fade.current;
    const LevelSpeed speedBefore{1, 2, 3, 4, 5};
    solo->ctrl.setSpeed(&speedBefore);
    game->markSounds();
    lock(test.rows);

    EXPECT_EQ(solo->level, test.levelAfter);
    EXPECT_EQ(solo->fallCount, 1);
    EXPECT_EQ(currentBgm, static_cast<int>(test.music));
    const int k = test.hundred;
    EXPECT_EQ(game->plays(SeId::LevelUp), k > 0 ? 1 : 0);
    EXPECT_EQ(solo->levelTimer, k > 0 ? 1 : 0);
    if (k > 0) {
        EXPECT_EQ(solo->fade.current, game->app().images[img(ImageId::Bg01) + k]);
        EXPECT_EQ(solo->fade.speed, 8);
        const LevelSpeed& record = solo->gameData.speeds[test.difficulty][k];
        EXPECT_EQ(solo->ctrl.speed.lockDelay, record.lockDelay);
        EXPECT_EQ(solo->ctrl.speed.fallInterval, record.fallInterval);
        EXPECT_EQ(solo->ctrl.speed.clearDelay, record.clearDelay);
    } else {
        EXPECT_EQ(solo->fade.current, background);
        EXPECT_EQ(solo->ctrl.speed.lockDelay, 1);
        EXPECT_EQ(solo->ctrl.speed.fallInterval, 5);
    }
    EXPECT_EQ(solo->state, SoloPlay::Play);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SoloPlayLevels,
    ::testing::Values(
        // A lock alone never brings the level onto a hundred.
        LevelCase{1, 98, 0, 99, 0, BgmId::SoloPlay}, LevelCase{1, 99, 0, 99, 0, BgmId::SoloPlay},
        LevelCase{1, 150, 0, 151, 0, BgmId::SoloPlay}, LevelCase{1, 299, 0, 299, 0, BgmId::SoloPlay},
        // Rows carry it over; the music changes at 200, 400, 600, 800.
        LevelCase{1, 99, 1, 100, 1, BgmId::SoloPlay}, LevelCase{1, 98, 4, 103, 1, BgmId::SoloPlay},
        LevelCase{1, 250, 2, 253, 0, BgmId::SoloPlay}, LevelCase{1, 199, 1, 200, 2, BgmId::SoloOver200},
        LevelCase{2, 397, 3, 401, 4, BgmId::SoloOver400}, LevelCase{1, 599, 2, 601, 6, BgmId::SoloOver600},
        LevelCase{0, 199, 4, 203, 2, BgmId::SoloOver200}, LevelCase{2, 799, 1, 800, 8, BgmId::SoloOver800},
        // Only "DEATH" changes the music at 900.
        LevelCase{1, 899, 1, 900, 9, BgmId::SoloPlay}, LevelCase{3, 899, 1, 900, 9, BgmId::SoloOver900},
        LevelCase{3, 699, 3, 702, 7, BgmId::SoloPlay}));

TEST_F(SoloPlayScoring, GradeRisesAtItsThresholdOnePerClearingLock) {
    const int* thresholds = solo->gameData.gradeScores;
    // One point short of the first threshold: no rise.
    solo->score = thresholds[0] - 101;
    lock(1);
    EXPECT_EQ(solo->grade, 0);
    // Landing exactly on it raises the grade, with its sound and blink.
    solo->score = thresholds[0] - 100;
    solo->combo = 0;
    game->markSounds();
    lock(1);
    EXPECT_EQ(solo->grade, 1);
    EXPECT_EQ(solo->gradeTimer, 1);
    EXPECT_EQ(game->plays(SeId::HiScore), 1);

    // Past two thresholds at once: one grade now, the next at the next
    // clearing lock, none at a lock without rows.
    solo->score = thresholds[2];
    lock(1);
    EXPECT_EQ(solo->grade, 2);
    lock(0);
    EXPECT_EQ(solo->grade, 2);
    lock(1);
    EXPECT_EQ(solo->grade, 3);
}

TEST_F(SoloPlayScoring, GradeStopsAtSS) {
    solo->grade = 7;
    solo->score = solo->gameData.gradeScores[7] + 5000;
    game->markSounds();
    lock(4);
    EXPECT_EQ(solo->grade, 7);
    EXPECT_EQ(solo->gradeTimer, 0);
    EXPECT_EQ(game->plays(SeId::HiScore), 0);
    solo->grade = 6;
    lock(4);
    EXPECT_EQ(solo->grade, 7);
}

// Whether the display drawn now shows text at (x, y) in the 8 x 8 font:
// glyphs are opaque, so drawing the same text over it changes no pixel.
bool hudShows(SoloPlay& solo, int x, int y, const char* text) {
    kit::clearScreen();
    solo.drawHud();
    std::vector<std::uint32_t> before;
    for (int py = 0; py < 240; ++py) {
        for (int px = 0; px < 320; ++px) {
            before.push_back(kit::headless::pixel(px, py));
        }
    }
    drawText(x, y, solo.graphics, solo.images[img(ImageId::Font)], "%s", text);
    for (int py = 0; py < 240; ++py) {
        for (int px = 0; px < 320; ++px) {
            if (kit::headless::pixel(px, py) != before[static_cast<std::size_t>(py * 320 + px)]) {
                return false;
            }
        }
    }
    return true;
}

TEST_F(SoloPlayScoring, HudShowsTheLevelCapAndMode) {
    struct {
        int difficulty;
        int level;
        const char* levelLine;
        const char* modeLine;
    } cases[] = {
        {-1, 0, "LEVEL:0/99", "MODE :SELECTING"},    {1, 100, "LEVEL:100/199", "MODE :NORMAL"},
        {2, 999, "LEVEL:999/999", "MODE :MASTER"},   {0, 250, "LEVEL:250/299", "MODE :EASY"},
        {3, 1000, "LEVEL:1000/1000", "MODE :DEATH"}, {0, 300, "LEVEL:300/300", "MODE :EASY"},
    };
    for (const auto& test : cases) {
        solo->mode = test.difficulty;
        solo->level = test.level;
        EXPECT_TRUE(hudShows(*solo, 216, 112, test.levelLine)) << test.levelLine;
        EXPECT_TRUE(hudShows(*solo, 216, 120, test.modeLine)) << test.modeLine;
    }
    // The check can fail: a wrong cap is seen.
    solo->mode = 1;
    solo->level = 100;
    EXPECT_FALSE(hudShows(*solo, 216, 112, "LEVEL:100/198"));
}

TEST_F(SoloPlayScoring, PopupsRunTheirFrames) {
    // Two clearing locks in a row, the first passing a hundred and a grade,
    // start all four popups.
    solo->level = 99;
    solo->score = solo->gameData.gradeScores[0];
    lock(1);
    lock(1);
    int* timers[4] = {&solo->comboTimer, &solo->pointsTimer, &solo->levelTimer, &solo->gradeTimer};
    const int lengths[4] = {65, 65, 65, 33};
    int frames[4] = {0, 0, 0, 0};
    for (int i = 0; i < 100; ++i) {
        for (int p = 0; p < 4; ++p) {
            frames[p] += *timers[p] != 0;
        }
        solo->drawHud();
    }
    for (int p = 0; p < 4; ++p) {
        EXPECT_EQ(frames[p], lengths[p]) << "popup " << p;
    }
}

}  // namespace
