// Whole runs of the generator: the same bytes every time, and a player's
// rankings and settings never overwritten.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "AssetWriter.h"
#include "DataFiles.h"
#include "FileIo.h"

namespace fs = std::filesystem;

namespace {

fs::path scratch(const std::string& name) {
    fs::path p = fs::temp_directory_path() / ("assetgen-test-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(p);
    fs::create_directories(p);
    return p;
}

}  // namespace

// The build's own run made LUMBARA_GAME_DIR; a second run must give the very
// same bytes in every file it owns (player files aside, which the game itself
// rewrites).
TEST(GeneratorRun, TwoRunsGiveIdenticalFiles) {
    const fs::path dir = scratch("again");
    ASSERT_TRUE(AssetWriter(dir.string()).writeAll());
    const fs::path game(LUMBARA_GAME_DIR);
    int compared = 0;
    for (const char* folder : {"image", "se", "bgm", "Data"}) {
        for (const auto& entry : fs::directory_iterator(dir / folder)) {
            const std::string name = entry.path().filename().string();
            if (name.find("score.dat") != std::string::npos) {
                continue;
            }
            SCOPED_TRACE(std::string(folder) + "/" + name);
            const auto a = FileIo::readBytes(entry.path().string());
            const auto b = FileIo::readBytes((game / folder / name).string());
            ASSERT_TRUE(a && b);
            EXPECT_TRUE(*a == *b) << "differs from the build's run";
            ++compared;
        }
    }
    EXPECT_EQ(compared, 28 + 10 + 13 + 7);
    EXPECT_FALSE(fs::exists(dir / "bgm" / "title.mp3.tmp.wav")) << "no temporary file left behind";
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
