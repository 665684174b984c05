// The save at the end of a name entry, with ranking files that the player
// changed while the game ran: the result goes into its own file as that
// file reads now, and no other file is touched.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "SoloRig.h"

namespace {

constexpr const char* kEasy = "Data/easyscore.dat";
constexpr const char* kNormal = "Data/normalscore.dat";
constexpr const char* kMaster = "Data/masterscore.dat";

// "EASY" rankings that any game enters (-1 down to -10), "NORMAL" ones, and
// no "MASTER" file at the start.
void prepareRankings() {
    test::writeFile(kEasy, SoloRig::rankingText(-1, 1));
    test::writeFile(kNormal, SoloRig::rankingText(5000, 1000));
    std::filesystem::remove(kMaster);
}

// Plays an "EASY" game to its top-out and on into the name entry.
void reachNameEntry(SoloRig& game) {
    ASSERT_TRUE(game.startGame(0));
    ASSERT_TRUE(game.topOut());
    ASSERT_TRUE(game.runUntil([&] { return game.solo()->state != SoloPlay::Shutter; }, 200));
    ASSERT_TRUE(game.runUntil([&] { return game.solo()->state != SoloPlay::EndMessage; }, 200));
    ASSERT_EQ(game.solo()->state, SoloPlay::NameEntry);
    ASSERT_GE(game.solo()->score, 0);
}

// Turns the wheel from "A" to the end entry and takes it: the name of three
// blanks is entered, on the frame the function returns.
void endNameEntry(SoloRig& game) {
    for (int i = 0; i < 34; ++i) {
        game.tap(keys::Left);
    }
    game.press(keys::Button1);
}

// During an "EASY" game the player changes a name in the "NORMAL" file and
// copies back a "MASTER" file that was missing at the start: the "EASY"
// result's save keeps both as they are.
TEST(SoloPlayRankingSave, FilesChangedDuringTheGameAreKept) {
    SoloRig game(prepareRankings);
    ASSERT_NO_FATAL_FAILURE(reachNameEntry(game));
    std::string normal = SoloRig::rankingText(5000, 1000);
    normal.replace(normal.find("CPU"), 3, "EDT");
    test::writeFile(kNormal, normal);
    const std::string master = SoloRig::rankingText(90000, 100);
    test::writeFile(kMaster, master);

    testing::internal::CaptureStderr();
    endNameEntry(game);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(game.solo()->state, SoloPlay::Continue);

    EXPECT_EQ(test::readFile(kNormal), normal);
    EXPECT_EQ(test::readFile(kMaster), master);
    const SoloPlay& solo = *game.solo();
    char first[64];
    std::snprintf(first, sizeof first, "%d %d %d    ", solo.score, solo.time, solo.level);
    const auto easy = test::lines(test::readFile(kEasy));
    ASSERT_EQ(easy.size(), 10u);
    EXPECT_EQ(easy[0], first);
    EXPECT_EQ(easy[1], "-1 3600 100 CPU");
}

// The player copies back "EASY" rankings that the result no longer enters:
// nothing is stored, the file stays as the player put it, and one line says
// so. The game goes on to the continue prompt as after any name entry.
TEST(SoloPlayRankingSave, AResultThatNoLongerRanksIsNotStored) {
    SoloRig game(prepareRankings);
    ASSERT_NO_FATAL_FAILURE(reachNameEntry(game));
    const std::string easy = SoloRig::rankingText(900000, 1000);
    test::writeFile(kEasy, easy);

    testing::internal::CaptureStderr();
    endNameEntry(game);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said, "lumbara: ranking file ./Data/easyscore.dat: a score of " +
                        std::to_string(game.solo()->score) +
                        " no longer ranks in it as it reads now, so it is not stored\n");
    EXPECT_EQ(game.solo()->state, SoloPlay::Continue);
    EXPECT_EQ(game.solo()->counter, 1);
    EXPECT_EQ(test::readFile(kEasy), easy);
    EXPECT_EQ(test::readFile(kNormal), SoloRig::rankingText(5000, 1000));
    EXPECT_FALSE(std::filesystem::exists(kMaster));
}

}  // namespace
