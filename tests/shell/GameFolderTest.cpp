// The game's folder as the real program finds it at start: the runtime
// folder passes the test of a game folder and the sources do not; a run in
// a game folder names it in the log; a run where neither the working folder
// nor the program's (the test program's, here) holds the files ends at
// once, says where it looked and writes nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "kit/Kit.h"
#include "kit/files/FilesFolder.h"
#include "shell/Application.h"
#include "shell/Manifest.h"
#include "shell/Mode.h"
#include "support/HeadlessKit.h"
#include "support/headless/Headless.h"

namespace fs = std::filesystem;

namespace {

using Where = kit::FilesFolder::Where;

// Asks to quit in its first frame.
class QuittingScene : public Mode {
public:
    void update() override {
        counter += 1;
        kit::headless::requestQuit();
    }
};

std::unique_ptr<Mode> makeQuittingScene(int) { return std::make_unique<QuittingScene>(); }

std::set<std::string> entriesOf(const std::string& folder) {
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

// A real install always passes the test; the clone of the sources, where
// `./build/game/lumbara` is typed, never does.
TEST(GameFolder, TheRuntimeFolderHoldsTheGamesFilesAndTheSourcesDoNot) {
    if (!test::gameFilesPresent()) {
        GTEST_SKIP() << "the runtime folder has no game files";
    }
    const std::string game = LUMBARA_GAME_DIR;
    const std::string sources = LUMBARA_SOURCE_DIR;
    EXPECT_EQ(kit::chooseFilesFolder(sources, game, kGameFolderMarks, kGameFolderMarkCount).where,
              Where::Program);
    EXPECT_EQ(kit::chooseFilesFolder(game, sources, kGameFolderMarks, kGameFolderMarkCount).where,
              Where::Working);
    EXPECT_EQ(kit::chooseFilesFolder(sources, sources, kGameFolderMarks, kGameFolderMarkCount).where,
              Where::Nowhere);
}

TEST(GameFolder, ARunInTheGamesFolderNamesItInTheLog) {
    if (!test::gameFilesPresent()) {
        GTEST_SKIP() << "the runtime folder has no game files";
    }
    test::HeadlessKit folder(false, test::GameFiles::Link);
    ASSERT_TRUE(test::writeFile("setting.ini", "[Main]\nLog=1\n"));
    testing::internal::CaptureStderr();
    int code = runGame(makeQuittingScene, FilesFrom::GameFolder);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 0);
    EXPECT_EQ(fs::current_path().string(), folder.folder());
    const std::string line = "game folder: " + folder.folder() + " (the working folder)";
    EXPECT_EQ(test::linesWith(test::readFile("Log.txt"), "game folder: "), 1) << test::readFile("Log.txt");
    EXPECT_EQ(test::linesWith(test::readFile("Log.txt"), line), 1) << test::readFile("Log.txt");
}

// The scratch folder holds a setting.ini that asks for the log, and the
// kit takes its lock as the real one does: still nothing is made there.
TEST(GameFolder, WithoutTheGamesFilesTheRunEndsAtOnceAndWritesNothing) {
    test::HeadlessKit folder(false);
    const std::string settings = "[Main]\nLog=1\n";
    ASSERT_TRUE(test::writeFile("setting.ini", settings));
    kit::headless::useInstanceLock(true);
    testing::internal::CaptureStderr();
    int code = runGame(makeQuittingScene, FilesFrom::GameFolder);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 1);
    ASSERT_EQ(test::lines(said).size(), 1u) << said;
    EXPECT_TRUE(test::unmarkedLines(said).empty()) << said;
    EXPECT_EQ(test::linesWith(said, "the working folder " + folder.folder() + " "), 1) << said;
    EXPECT_EQ(test::linesWith(said, "the program's folder " + kit::programFolder() + ";"), 1) << said;
    EXPECT_EQ(test::linesWith(said, "Data, image, se and bgm"), 1) << said;
    EXPECT_FALSE(kit::isStarted());
    EXPECT_EQ(kit::headless::presentCount(), 0);
    EXPECT_EQ(fs::current_path().string(), folder.folder());
    EXPECT_EQ(entriesOf(folder.folder()), std::set<std::string>{"setting.ini"});
    EXPECT_EQ(test::readFile("setting.ini"), settings);
}

}  // namespace
