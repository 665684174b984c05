// Whole runs of the generator: the same bytes every time, and a player's
// rankings and settings never overwritten.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

#include "AssetWriter.h"
#include "DataFiles.h"
#include "FileIo.h"
#include "support/HeadlessKit.h"

namespace fs = std::filesystem;

namespace {

fs::path scratch(const std::string& name) {
    fs::path p = fs::temp_directory_path() / ("assetgen-test-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(p);
    fs::create_directories(p);
    return p;
}

// The files a run owns: every file the game only reads (the player's
// files aside, which the game itself rewrites).
std::set<std::string> ownedFiles() { return test::readOnlyGameFiles(); }

}  // namespace

// The build's own run made LUMBARA_GAME_DIR; a second run must write every
// file the manifest names and nothing else (no temporary file left behind),
// each with the very same bytes.
TEST(GeneratorRun, TwoRunsGiveIdenticalFiles) {
    const fs::path dir = scratch("again");
    ASSERT_TRUE(AssetWriter(dir.string()).writeAll());
    const fs::path game(LUMBARA_GAME_DIR);
    std::set<std::string> written;
    for (const char* folder : {"image", "se", "bgm", "Data"}) {
        for (const auto& entry : fs::directory_iterator(dir / folder)) {
            const std::string name = std::string(folder) + "/" + entry.path().filename().string();
            if (name.find("score.dat") == std::string::npos) {
                written.insert(name);
            }
        }
    }
    EXPECT_EQ(written, ownedFiles());
    for (const std::string& name : written) {
        SCOPED_TRACE(name);
        const auto a = FileIo::readBytes((dir / name).string());
        const auto b = FileIo::readBytes((game / name).string());
        ASSERT_TRUE(a && b);
        EXPECT_TRUE(*a == *b) << "differs from the build's run";
    }
    fs::remove_all(dir);
}

TEST(GeneratorRun, PlayerFilesAreWrittenOnlyWhenMissing) {
    const fs::path dir = scratch("player");
    fs::create_directories(dir / "Data");
    const std::string mySettings = "[Window]\nZoom=1\n";
    const std::string myRanking = "5 6 7 ME\n";
    ASSERT_TRUE(FileIo::writeText((dir / "setting.ini").string(), mySettings));
    ASSERT_TRUE(FileIo::writeText((dir / "Data" / "normalscore.dat").string(), myRanking));
    AssetWriter writer(dir.string());
    ASSERT_TRUE(writer.writePlayerDefaults());
    auto text = [&](const fs::path& p) {
        const auto b = FileIo::readBytes(p.string());
        return b ? std::string(b->begin(), b->end()) : std::string();
    };
    EXPECT_EQ(text(dir / "setting.ini"), mySettings);
    EXPECT_EQ(text(dir / "Data" / "normalscore.dat"), myRanking);
    EXPECT_EQ(text(dir / "Data" / "easyscore.dat"), DataFiles::defaultRanking(0)) << "a missing one is made";
    EXPECT_EQ(text(dir / "Data" / "deathscore.dat"), DataFiles::defaultRanking(3));
    fs::remove_all(dir);
}
