// Pictures of a solo game with the game's own images, kept under
// <build>/screenshots for a person to look at: the difficulty menu, the
// countdown, play, the closed shutter with its message, the name entry, the
// continue prompt and the message of a cleared game. Skipped when the
// runtime folder's images have not been made.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "SoloRig.h"
#include "support/Screenshot.h"

namespace {

// Mean brightness of the presented row y left of the well (x 0 to 99).
double rowLight(int y) {
    double sum = 0;
    for (int x = 0; x < 100; ++x) {
        const std::uint32_t p = SceneRig::shown(x, y);
        sum += ((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF);
    }
    return sum / 100;
}

// The brightest channel of the presented pixel (x, y); 0 outside the screen.
int peak(int x, int y) {
    const std::uint32_t p = SceneRig::shown(x, y);
    return std::max(
        {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF)});
}

// Inside a rectangle: the strokes of text drawn in full (brightest channel
// 160 and up), and how many of them touch a stroke of text dimmed under the
// message band (60 to 159: the panel's gold lettering at a quarter of its
// light). Where they touch, the two texts run into one another.
struct Crossing {
    int strokes = 0;
    int touching = 0;
};

Crossing textOverDimmedText(int x0, int y0, int x1, int y1) {
    Crossing c;
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            if (peak(x, y) < 160) {
                continue;
            }
            bool dimmed = false;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int q = peak(x + dx, y + dy);
                    dimmed = dimmed || (q >= 60 && q < 160);
                }
            }
            c.strokes += 1;
            c.touching += dimmed ? 1 : 0;
        }
    }
    return c;
}

void prepareRankings() { test::writeFile("Data/masterscore.dat", SoloRig::rankingText(5000, 1000)); }

TEST(SoloPlayScreenshots, MenuCountdownPlayMessageNameEntryContinue) {
    if (!test::gameFilesPresent()) {
        GTEST_SKIP() << "the game's images are not made yet";
    }
    SoloRig game(prepareRankings);
    ASSERT_TRUE(game.reachDifficultyMenu());
    game.tap(keys::Down);
    game.tap(keys::Down);
    game.frames(40);
    EXPECT_TRUE(test::savePresentedFrame("solo-menu"));

    game.tap(keys::Button1);
    game.frames(30);  // the "2" has dropped into place
    EXPECT_TRUE(test::savePresentedFrame("solo-countdown"));

    ASSERT_TRUE(game.runUntil([&] { return game.solo()->state == SoloPlay::Play; }, 200));
    for (int i = 0; i < 400; ++i) {
        game.hold(i % 2 == 0 ? (i % 90 < 40 ? keys::Left : keys::Right) : 0);
        game.frame();
    }
    game.hold(0);
    game.frame();
    EXPECT_TRUE(test::savePresentedFrame("solo-play"));

    ASSERT_TRUE(game.topOut());
    ASSERT_TRUE(game.runUntil([&] { return game.solo()->state == SoloPlay::EndMessage; }, 200));
    game.frames(60);
    EXPECT_TRUE(test::savePresentedFrame("solo-game-over"));
    // The message band darkens the rows 80 to 103 across the screen.
    EXPECT_LT(rowLight(90), 0.6 * rowLight(70));
    EXPECT_LT(rowLight(90), 0.6 * rowLight(110));

    ASSERT_TRUE(game.runUntil([&] { return game.solo()->state == SoloPlay::NameEntry; }, 200));
    game.frames(40);
    game.tap(keys::Button1);
    game.tap(keys::Right);
    game.tap(keys::Button1);
    game.frames(3);
    EXPECT_TRUE(test::savePresentedFrame("solo-name-entry"));
    EXPECT_STREQ(game.solo()->name, "AB ");
    // "Please input your name." (y 88) runs onto the score panel (x 212 on),
    // whose lines lie dimmed under the band: each letter keeps a dark rim
    // that hides the panel's letters around its strokes.
    const Crossing lines = textOverDimmedText(212, 86, 319, 109);
    EXPECT_GT(lines.strokes, 0) << "the line reaches the panel";
    EXPECT_EQ(lines.touching, 0);
    // The band has grown to 96 rows, 80 to 175.
    EXPECT_LT(rowLight(110), 0.6 * rowLight(70));
    EXPECT_LT(rowLight(170), 0.6 * rowLight(185));

    game.tap(keys::Left);
    game.tap(keys::Left);
    game.tap(keys::Button1);  // "@" third, the wheel on the end entry
    game.tap(keys::Button1);
    ASSERT_EQ(game.solo()->state, SoloPlay::Continue);
    game.frames(120);
    EXPECT_TRUE(test::savePresentedFrame("solo-continue"));
}

TEST(SoloPlayScreenshots, ClearedGame) {
    if (!test::gameFilesPresent()) {
        GTEST_SKIP() << "the game's images are not made yet";
    }
    SoloRig game;
    ASSERT_TRUE(game.startGame(3));
    game.frame();
    // The well reports the lock that reaches level 1000.
    game.solo()->level = 998;
    game.solo()->ctrl.lockedFlag = 1;
    game.solo()->ctrl.linesCleared = 2;
    game.frame();
    ASSERT_TRUE(game.runUntil([&] { return game.solo()->state == SoloPlay::EndMessage; }, 300));
    game.frames(100);
    EXPECT_TRUE(test::savePresentedFrame("solo-clear"));
    // The message band is 56 rows, 80 to 135.
    EXPECT_LT(rowLight(130), 0.6 * rowLight(70));
    EXPECT_LT(rowLight(130), 0.6 * rowLight(145));
}

}  // namespace
