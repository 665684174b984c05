// A whole solo game as a person plays it, from the title to the rankings:
// the difficulty menu, the countdown, play until the well tops out, the
// shutter, the message, the name entry and the rankings file that it writes.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "SoloRig.h"

namespace {

constexpr int kNormal = 1;

// The normal ranking of the test: 5000 down to -4000 in steps of 1000, so a
// game that scores nothing still ranks.
void prepareRankings() { test::writeFile("Data/normalscore.dat", SoloRig::rankingText(5000, 1000)); }

bool sameSpeed(const LevelSpeed& a, const LevelSpeed& b) {
    return a.lockDelay == b.lockDelay && a.clearDelay == b.clearDelay && a.spawnDelay == b.spawnDelay &&
           a.fallDistance == b.fallDistance && a.fallInterval == b.fallInterval;
}

TEST(SoloPlayFlow, ScriptedGameFromTitleToRankings) {
    SoloRig game(prepareRankings);

    // The intro: 33 frames, the scene's first included, then the menu.
    ASSERT_TRUE(game.enterSoloFromTitle());
    SoloPlay* solo = game.solo();
    EXPECT_EQ(solo->state, SoloPlay::Intro);
    EXPECT_EQ(solo->counter, 1);
    EXPECT_EQ(currentBgm, -1);
    game.frames(31);
    EXPECT_EQ(solo->state, SoloPlay::Intro);
    game.frame();
    EXPECT_EQ(solo->state, SoloPlay::NewGame);
    game.frame();
    EXPECT_EQ(solo->state, SoloPlay::DifficultyMenu);
    EXPECT_EQ(solo->mode, -1);
    EXPECT_EQ(currentBgm, static_cast<int>(BgmId::ModeSelect));

    // Down to "NORMAL" and choose it.
    game.markSounds();
    game.tap(keys::Down);
    EXPECT_EQ(solo->menuCursor, kNormal);
    EXPECT_EQ(game.plays(SeId::Cursor), 1);
    game.press(keys::Button1);
    EXPECT_EQ(game.plays(SeId::Decide), 1);
    EXPECT_EQ(solo->mode, kNormal);
    EXPECT_EQ(solo->state, SoloPlay::Countdown);
    EXPECT_TRUE(sameSpeed(solo->ctrl.speed, solo->gameData.speeds[kNormal][0]));
    EXPECT_EQ(solo->fade.current, game.app().images[img(ImageId::Bg01)]);

    // The countdown: a tick at 30, 60 and 90, the music at 120, the well
    // untouched until play.
    while (solo->state == SoloPlay::Countdown) {
        const int c = solo->counter;
        game.markSounds();
        game.frame();
        const bool tick = c == 30 || c == 60 || c == 90;
        EXPECT_EQ(game.plays(SeId::Cursor), tick ? 1 : 0) << "c = " << c;
        EXPECT_EQ(solo->ctrl.frameCount, 0) << "c = " << c;
        if (solo->state == SoloPlay::Play) {
            EXPECT_EQ(c, 120);
            EXPECT_EQ(currentBgm, static_cast<int>(BgmId::SoloPlay));
        } else {
            EXPECT_EQ(currentBgm, -1);
        }
    }
    EXPECT_EQ(solo->counter, 121);
    EXPECT_EQ(solo->ctrl.state, QuorvelCtrl::Spawn);
    game.frame();
    EXPECT_TRUE(solo->ctrl.state == QuorvelCtrl::Falling || solo->ctrl.state == QuorvelCtrl::Landed)
        << "the first piece spawns on the frame with c = 121";
    EXPECT_EQ(solo->time, 1);

    // Play until the well tops out.
    ASSERT_TRUE(game.topOut());
    EXPECT_EQ(currentBgm, -1);
    EXPECT_FLOAT_EQ(solo->anim, 120.0f);
    const int finalTime = solo->time;
    const int finalScore = solo->score;
    const int finalLevel = solo->level;

    // The shutter (120 frames, the last one sounding), then the message.
    const int wellFrames = solo->ctrl.frameCount;
    game.markSounds();
    EXPECT_EQ(game.framesInState(), 120);
    EXPECT_EQ(game.plays(SeId::ShutOut), 1);
    EXPECT_EQ(solo->ctrl.frameCount, wellFrames + 120);
    EXPECT_EQ(solo->state, SoloPlay::EndMessage);
    EXPECT_EQ(game.framesInState(), 120);
    EXPECT_EQ(solo->time, finalTime);

    // The result ranks: the name entry begins.
    ASSERT_EQ(solo->state, SoloPlay::NameEntry);
    EXPECT_STREQ(solo->name, "   ");
    EXPECT_EQ(solo->namePos, 0);
    EXPECT_EQ(solo->nameChar, 'A');
    EXPECT_FLOAT_EQ(solo->anim, 72.0f);
    game.frame();
    EXPECT_EQ(currentBgm, static_cast<int>(BgmId::HiScore));

    // "A", then left round the wheel past the blank to the end entry.
    game.tap(keys::Button1);
    EXPECT_STREQ(solo->name, "A  ");
    for (int i = 0; i < 34; ++i) {
        game.tap(keys::Left);
    }
    EXPECT_EQ(solo->nameChar, 124);
    game.press(keys::Button1);
    EXPECT_EQ(solo->state, SoloPlay::Continue);
    EXPECT_EQ(solo->counter, 1);

    // The new line stands at its place, its blanks kept; the rest moved down.
    int place = 0;
    while (place < 10 && 5000 - 1000 * place >= finalScore) {
        ++place;
    }
    ASSERT_LT(place, 10);
    const auto ranking = test::lines(test::readFile("Data/normalscore.dat"));
    ASSERT_EQ(ranking.size(), 10u);
    char expected[64];
    std::snprintf(expected, sizeof expected, "%d %d %d A  ", finalScore, finalTime, finalLevel);
    EXPECT_EQ(ranking[place], expected);
    if (place < 9) {
        EXPECT_EQ(ranking[place + 1], std::to_string(5000 - 1000 * place) + " 3600 100 CPU");
    }

    // Button2 held runs the count out; the fade-out leads to the rankings.
    game.hold(keys::Button2);
    game.framesInState();
    game.hold(0);
    ASSERT_EQ(solo->state, SoloPlay::Leave);
    EXPECT_EQ(game.runUntilSceneChanges(), 32);
    EXPECT_EQ(game.request(), static_cast<int>(SceneId::ScoreDisplay));
    // The last frame of the fade-out is the blank picture, opaque.
    const std::uint32_t blank = SceneRig::shown(5, 5);
    EXPECT_NE(blank, 0u);
    EXPECT_EQ(SceneRig::shown(160, 120), blank);
    EXPECT_EQ(SceneRig::shown(314, 234), blank);
    game.frame();
    EXPECT_EQ(game.currentScene(), static_cast<int>(SceneId::ScoreDisplay));
}

}  // namespace
