// Pictures of a solo game with the game's own images, kept as PPM files under
// <build>/screenshots for a person to look at (`convert solo-play.ppm
// solo-play.png` makes a PNG of one): the difficulty menu, the countdown,
// play, the closed shutter with its message, the name entry, the continue
// prompt and the message of a cleared game. Skipped when the runtime folder's images have not been made.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "SoloGameHarness.h"

namespace {

namespace fs = std::filesystem;

// Writes the presented picture as a binary PPM.
void savePresented(const std::string& name) {
    const fs::path folder = fs::path(LUMBARA_GAME_DIR).parent_path() / "screenshots";
    fs::create_directories(folder);
    const std::vector<std::uint32_t>& frame = kit::headless::presentedFrame();
    std::FILE* file = std::fopen((folder / (name + ".ppm")).string().c_str(), "wb");
    ASSERT_NE(file, nullptr) << "cannot write " << name;
    std::fprintf(file, "P6\n320 240\n255\n");
    for (std::uint32_t pixel : frame) {
        const unsigned char rgb[3] = {static_cast<unsigned char>(pixel >> 16),
                                      static_cast<unsigned char>(pixel >> 8),
                                      static_cast<unsigned char>(pixel)};
        std::fwrite(rgb, 1, 3, file);
    }
    std::fclose(file);
}

// Mean brightness of the presented row y left of the well (x 0 to 99).
double rowLight(int y) {
    const std::vector<std::uint32_t>& frame = kit::headless::presentedFrame();
    double sum = 0;
    for (int x = 0; x < 100; ++x) {
        const std::uint32_t p = frame[static_cast<std::size_t>(y * 320 + x)];
        sum += ((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF);
    }
    return sum / 100;
}

void prepareRankings() { test::writeFile("Data/masterscore.dat", SoloGameHarness::rankingText(5000, 1000)); }

TEST(SoloPlayScreenshots, MenuCountdownPlayMessageNameEntryContinue) {
    if (!test::gameFilesPresent()) {
        GTEST_SKIP() << "the game's images are not made yet";
    }
    SoloGameHarness game(prepareRankings);
    ASSERT_TRUE(game.reachModeMenu());
    game.tap(keys::Down);
    game.tap(keys::Down);
    game.frames(40);
    savePresented("solo-menu");

    game.tap(keys::Button1);
    game.frames(30);  // the "2" has dropped into place
    savePresented("solo-countdown");

    ASSERT_TRUE(game.runUntil([&] { return game.solo()->state == SoloPlay::Play; }, 200));
    for (int i = 0; i < 400; ++i) {
        SoloGameHarness::key(i % 90 < 40 ? keys::Left : keys::Right, i % 2 == 0);
        game.frame();
    }
    kit::headless::releaseAllKeys();
    game.frame();
    savePresented("solo-play");

    ASSERT_TRUE(game.topOut());
    ASSERT_TRUE(game.runUntil([&] { return game.solo()->state == SoloPlay::EndMessage; }, 200));
    game.frames(60);
    savePresented("solo-game-over");
    // The message band darkens the rows 80 to 103 across the screen.
    EXPECT_LT(rowLight(90), 0.6 * rowLight(70));
    EXPECT_LT(rowLight(90), 0.6 * rowLight(110));

    ASSERT_TRUE(game.runUntil([&] { return game.solo()->state == SoloPlay::NameEntry; }, 200));
    game.frames(40);
    game.tap(keys::Button1);
    game.tap(keys::Right);
    game.tap(keys::Button1);
    game.frames(3);
    savePresented("solo-name-entry");
    EXPECT_STREQ(game.solo()->name, "AB ");
    // The band has grown to 96 rows, 80 to 175.
    EXPECT_LT(rowLight(110), 0.6 * rowLight(70));
    EXPECT_LT(rowLight(170), 0.6 * rowLight(185));

    game.tap(keys::Left);
    game.tap(keys::Left);
    game.tap(keys::Button1);  // "@" third, the wheel on the end entry
    game.tap(keys::Button1);
    ASSERT_TRUE(game.runUntil([&] { return game.solo()->state == SoloPlay::Continue; }, 10));
    game.frames(120);
    savePresented("solo-continue");
}

TEST(SoloPlayScreenshots, ClearedGame) {
    if (!test::gameFilesPresent()) {
        GTEST_SKIP() << "the game's images are not made yet";
    }
    SoloGameHarness game;
    ASSERT_TRUE(game.startGame(3));
    game.frame();
    // The well reports the lock that reaches level 1000.
    game.solo()->level = 998;
    game.solo()->ctrl.lockedFlag = 1;
    game.solo()->ctrl.linesCleared = 2;
    game.frame();
    ASSERT_TRUE(game.runUntil([&] { return game.solo()->state == SoloPlay::EndMessage; }, 300));
    game.frames(100);
    savePresented("solo-clear");
    // The message band is 56 rows, 80 to 135.
    EXPECT_LT(rowLight(130), 0.6 * rowLight(70));
    EXPECT_LT(rowLight(130), 0.6 * rowLight(145));
}

}  // namespace
