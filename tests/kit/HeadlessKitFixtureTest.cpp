#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "kit/Kit.h"
#include "kit/files/FileWrite.h"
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

// The files the game writes: the four rankings and the settings, by their
// paths in the game folder.
std::vector<std::string> writtenGameFiles() {
    std::vector<std::string> files = {inGameFolder(kSettingsFile)};
    for (const char* ranking : kRankingFiles) {
        files.push_back(inGameFolder(ranking));
    }
    return files;
}

// A save in a scratch folder must reach nothing outside it: the runtime
// folder holds a player's rankings and settings, and the fresh install's
// copies are what every test starts from. Each file the game writes must
// therefore be the scratch folder's own, with no link on its way (to the
// file or to a folder above it), and be checked so before anything is
// written, so that a broken fixture fails here without writing through.
TEST(HeadlessKitFixture, SavesInAScratchFolderReachNothingOutsideIt) {
    std::map<std::string, std::string> outside;
    for (const std::string& file : writtenGameFiles()) {
        for (const char* folder : {LUMBARA_GAME_DIR, LUMBARA_PLAYER_FILES_DIR}) {
            const std::string path = std::string(folder) + "/" + file;
            outside[path] = contents(path);
        }
    }
    for (test::GameFiles how : {test::GameFiles::Link, test::GameFiles::Copy}) {
        SCOPED_TRACE(how == test::GameFiles::Link ? "linked" : "copied");
        test::HeadlessKit kit(false, how);
        const fs::path scratch = fs::canonical(kit.folder());
        for (const std::string& file : writtenGameFiles()) {
            SCOPED_TRACE(file);
            ASSERT_TRUE(fs::is_regular_file(fs::symlink_status(file))) << "a plain file, not a link";
            ASSERT_EQ(fs::canonical(file), scratch / file) << "no link to a folder on the way";
            ASSERT_TRUE(kit::writeFileAtomically(file, "1 2 3 TST\n"));
            EXPECT_EQ(contents(file), "1 2 3 TST\n");
        }
    }
    for (const auto& [path, before] : outside) {
        EXPECT_EQ(contents(path), before) << path;
    }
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
