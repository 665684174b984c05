// Saves killed (SIGKILL) at random moments, many times over: a child process
// saves the rankings or the window size again and again until it is killed.
// Each file is afterwards the old one or the new one, never torn or half
// updated; what a killed save leaves behind is cleared by the next save of
// that file; and the next start reads everything without a fault.
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <random>
#include <set>
#include <string>

#include "kit/files/Profile.h"
#include "scenes/Option.h"
#include "scenes/ScoreTable.h"
#include "shell/Application.h"
#include "support/ChildProcess.h"
#include "support/HeadlessKit.h"

namespace fs = std::filesystem;

namespace {

constexpr int kKills = 120;
// Kills land anywhere in the first this many microseconds of the saving
// loop: over several saves on a disk that flushes slowly, and within the
// first one where it flushes fast.
constexpr int kLongestRunMicroseconds = 60000;

// Starts a child that runs save() without end, kills it at a random moment,
// then runs check(); kKills times, with a fixed seed.
void killWhileSaving(const std::function<void()>& save, const std::function<void(int kill)>& check) {
    std::mt19937 random(20240611u);
    std::uniform_int_distribution<int> moment(0, kLongestRunMicroseconds);
    for (int kill = 0; kill < kKills && !testing::Test::HasFatalFailure(); ++kill) {
        test::ChildProcess child = test::startChild([&save] {
            for (;;) {
                save();
            }
        });
        ASSERT_GT(child.pid(), 0);
        ::usleep(static_cast<useconds_t>(moment(random)));
        child.kill(SIGKILL);
        check(kill);
    }
}

// The names in a folder.
std::set<std::string> namesIn(const std::string& folder) {
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

// Every entry of a ranking that this test writes is tied to its score, and
// the scores of a file run down by one: a file pieced together from two
// saves, or cut short, breaks the pattern.
std::string rankingLine(int score) {
    return std::to_string(score) + " " + std::to_string(2 * score) + " " + std::to_string(3 * score) +
           " KIL\n";
}

void saveHigherScore(int difficulty) {
    ScoreTable table;
    int score = table.entries[difficulty][0].score + 1;
    table.insert(0, difficulty, score, 3 * score, 2 * score, "KIL");
}

TEST(KilledSave, RankingFilesAreAlwaysOneWholeSaveAndTheNextStartReadsThem) {
    test::HeadlessKit folder(false);
    fs::create_directory("Data");
    for (int difficulty = 0; difficulty < kDifficulties; ++difficulty) {
        std::string text;
        for (int place = 0; place < kRankingPlaces; ++place) {
            text += rankingLine(1000 - place);
        }
        ASSERT_TRUE(test::writeFile(rankingFilePath(difficulty), text));
    }
    int turn = 0;
    killWhileSaving([&turn] { saveHigherScore(turn++ % kDifficulties); },
                    [](int kill) {
                        for (int difficulty = 0; difficulty < kDifficulties; ++difficulty) {
                            std::string text = test::readFile(rankingFilePath(difficulty));
                            int top = std::atoi(text.c_str());
                            std::string whole;
                            for (int place = 0; place < kRankingPlaces; ++place) {
                                whole += rankingLine(top - place);
                            }
                            ASSERT_EQ(text, whole)
                                << "after kill " << kill << ", " << rankingFilePath(difficulty);
                        }
                    });

    testing::internal::CaptureStderr();
    ScoreTable table;
    for (int difficulty = 0; difficulty < kDifficulties; ++difficulty) {
        saveHigherScore(difficulty);
    }
    ScoreTable again;
    std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(errors, "") << "the next start and saves go without a fault";
    for (int difficulty = 0; difficulty < kDifficulties; ++difficulty) {
        EXPECT_EQ(again.entries[difficulty][0].score, table.entries[difficulty][0].score + 1) << difficulty;
    }
    EXPECT_EQ(namesIn("Data"), (std::set<std::string>{"easyscore.dat", "normalscore.dat", "masterscore.dat",
                                                      "deathscore.dat"}))
        << "a save of each ranking clears what killed saves of it left";
}

TEST(KilledSave, TheSettingsFileHoldsTheOldOrTheNewWindowSizeWhole) {
    test::HeadlessKit folder(false);
    auto settings = [](const char* fullScreen, const char* zoom) {
        return std::string("; my settings\n[Window]\nFullScreen=") + fullScreen + "\nVram=1\nZoom=" + zoom +
               "\n\n[Sound]\nSEVolume=200\n";
    };
    // What "320*240", "640*480" and "FullScrean" write, each in a whole file.
    const std::set<std::string> saved = {settings("0", "1"), settings("0", "2"), settings("1", "0")};
    ASSERT_TRUE(test::writeFile("setting.ini", settings("0", "1")));
    int turn = 0;
    killWhileSaving(
        [&turn] {
            Option option;
            option.windowSize = turn++ % 3;
            option.save();
        },
        [&saved](int kill) {
            std::string text = test::readFile("setting.ini");
            ASSERT_EQ(saved.count(text), 1u) << "after kill " << kill << ":\n" << text;
        });

    testing::internal::CaptureStderr();
    readWindowSettings();
    Option option;
    option.save();
    std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(errors, "");
    EXPECT_EQ(saved.count(test::readFile("setting.ini")), 1u);
    EXPECT_EQ(namesIn("."), (std::set<std::string>{"setting.ini"})) << "a save clears what killed saves left";
}

}  // namespace
