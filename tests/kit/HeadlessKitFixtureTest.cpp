#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "kit/Kit.h"
#include "shell/Manifest.h"
#include "support/HeadlessKit.h"

namespace fs = std::filesystem;

namespace {

std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A test that rewrites a ranking file in its scratch folder must never reach
// the runtime folder's own file, which a player's rankings live in.
TEST(HeadlessKitFixture, RewritingALinkedGameFileLeavesTheRuntimeFolderAlone) {
    const std::string runtimeFile = std::string(LUMBARA_GAME_DIR) + "/Data/easyscore.dat";
    const std::string before = contents(runtimeFile);
    if (before.empty()) {
        GTEST_SKIP() << "the runtime folder has no ranking files";
    }
    {
        test::HeadlessKit kit(true, test::GameFiles::Link);
        EXPECT_EQ(contents("Data/easyscore.dat"),
                  contents(std::string(LUMBARA_PLAYER_FILES_DIR) + "/Data/easyscore.dat"));
        ASSERT_TRUE(kit::writeFileAtomically("Data/easyscore.dat", "1 2 3 TST\n"));
        EXPECT_EQ(contents("Data/easyscore.dat"), "1 2 3 TST\n");
    }
    EXPECT_EQ(contents(runtimeFile), before);
}

// Play in the runtime folder leaves its lock, its log and the player's
// rankings and settings there. A scratch folder takes none of them: only the
// files the game reads and never writes, and a fresh install's rankings and
// settings as plain copies (a save writes through a link).
TEST(HeadlessKitFixture, ScratchFoldersTakeOnlyTheReadOnlyFilesAndAFreshInstallsOwn) {
    if (!test::gameFilesPresent()) {
        GTEST_SKIP() << "the runtime folder has no game files";
    }
    std::set<std::string> playerFiles = {inGameFolder(kSettingsFile)};
    for (const char* ranking : kRankingFiles) {
        playerFiles.insert(inGameFolder(ranking));
    }
    for (test::GameFiles how : {test::GameFiles::Link, test::GameFiles::Copy}) {
        SCOPED_TRACE(how == test::GameFiles::Link ? "linked" : "copied");
        test::HeadlessKit kit(false, how);
        std::set<std::string> expected = test::readOnlyGameFiles();
        expected.insert(playerFiles.begin(), playerFiles.end());
        std::set<std::string> found;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(".")) {
            if (!entry.is_directory()) {
                found.insert(entry.path().lexically_relative(".").string());
            }
        }
        EXPECT_EQ(found, expected);
        for (const std::string& file : playerFiles) {
            EXPECT_FALSE(fs::is_symlink(file)) << file;
            EXPECT_EQ(contents(file), contents(std::string(LUMBARA_PLAYER_FILES_DIR) + "/" + file)) << file;
        }
    }
}

}  // namespace
