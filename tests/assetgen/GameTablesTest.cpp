// Speed tables and grade thresholds, and the seven data files written from
// them.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "DataFiles.h"
#include "GameFolder.h"
#include "board/BuiltinData.h"
#include "shell/Manifest.h"

namespace {

// Reads whitespace-separated integers until the end or the first token that is not a number; a
// missing file gives an empty vector, which the size assertions then catch.
std::vector<int> readInts(const std::string& path) {
    std::ifstream in(path);
    std::vector<int> v;
    int x = 0;
    while (in >> x) {
        v.push_back(x);
    }
    return v;
}

}  // namespace

TEST(SpeedTables, NoValueIsNegative) {
    for (int d = 0; d < kDifficulties; ++d) {
        for (int k = 0; k < kSpeedRecords; ++k) {
            const LevelSpeed& s = kBuiltinSpeeds[d][k];
            // SCOPED_TRACE names the failing difficulty and record in every expectation below it.
            SCOPED_TRACE(testing::Message() << "difficulty " << d << " record " << k);
            EXPECT_GE(s.lockDelay, 0);
            EXPECT_GE(s.clearDelay, 0);
            EXPECT_GE(s.spawnDelay, 0);
            EXPECT_GE(s.fallDistance, 0);
            EXPECT_GE(s.fallInterval, 0);
        }
    }
}

// Rows fallen per frame: fallDistance rows every fallInterval + 1 frames.
double gravity(const LevelSpeed& s) { return static_cast<double>(s.fallDistance) / (s.fallInterval + 1); }

// Indexes 0 to 3 are taken as EASY, NORMAL, MASTER and DEATH, the order in which the messages name
// them.
TEST(SpeedTables, EachDifficultyHasItsCharacter) {
    const auto& easy = kBuiltinSpeeds[0];
    const auto& normal = kBuiltinSpeeds[1];
    const auto& master = kBuiltinSpeeds[2];
    const auto& death = kBuiltinSpeeds[3];
    // From the second record on, each record is compared with the one before it: for every
    // difficulty, gravity never falls and the lock delay never grows.
    for (int k = 1; k < kSpeedRecords; ++k) {
        for (int d = 0; d < kDifficulties; ++d) {
            EXPECT_GE(gravity(kBuiltinSpeeds[d][k]), gravity(kBuiltinSpeeds[d][k - 1]))
                << d << " never slows";
            EXPECT_LE(kBuiltinSpeeds[d][k].lockDelay, kBuiltinSpeeds[d][k - 1].lockDelay) << d;
        }
        // DEATH alone must shorten its lock delay strictly at every step.
        EXPECT_LT(death[k].lockDelay, death[k - 1].lockDelay) << "the lock delay shrinks every hundred";
    }
    for (int k = 0; k < kSpeedRecords; ++k) {
        EXPECT_EQ(easy[k].fallDistance, 1) << "EASY falls one row at a time";
        EXPECT_GE(easy[k].lockDelay, 30);
        EXPECT_GE(gravity(death[k]), 20.0) << "DEATH is instant drop";
        EXPECT_GE(gravity(master[k]), 0.5) << "MASTER is fast from the start";
        EXPECT_GE(gravity(normal[k]), gravity(easy[k]));
    }
    // At most 0.05 rows a frame, for example 1 row every 20 frames, which is fallDistance 1 with
    // fallInterval 19.
    EXPECT_LE(gravity(easy[2]), 0.05) << "EASY stays gentle in the hundreds it plays";
    EXPECT_LE(gravity(normal[0]), 0.05) << "NORMAL starts slow";
    EXPECT_GE(gravity(normal[9]), 20.0) << "NORMAL climbs to instant drop";
}

// The thresholds must be positive and strictly rising, so no two grades share a score.
TEST(GradeTable, ThresholdsRise) {
    EXPECT_GT(kBuiltinGradeScores[0], 0);
    for (int g = 1; g < kGrades; ++g) {
        EXPECT_GT(kBuiltinGradeScores[g], kBuiltinGradeScores[g - 1]) << g;
    }
}

// The files the game reads hold exactly the built-in tables, in the file
// order (the interval before the distance in speed lines).
TEST(DataFiles, HoldTheBuiltInTablesInFileOrder) {
    const std::vector<int> rotation = readInts(gameFile(kRotationFile));
    // Each rotation cell takes four numbers in the file: dx, dy, nextMinus and nextPlus. The
    // assertion ends the test before any slice could run past the end.
    ASSERT_EQ(rotation.size(), static_cast<size_t>(4 * kRotationCells));
    for (int i = 0; i < kRotationCells; ++i) {
        const RotationCell& r = kBuiltinRotation[i];
        EXPECT_EQ(std::vector<int>(rotation.begin() + 4 * i, rotation.begin() + 4 * i + 4),
                  (std::vector<int>{r.dx, r.dy, r.nextMinus, r.nextPlus}));
    }
    const std::vector<int> pieces = readInts(gameFile(kPieceFile));
    ASSERT_EQ(pieces.size(), static_cast<size_t>(4 * kPieces));
    for (int n = 0; n < kPieces; ++n) {
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(pieces[4 * n + k], kBuiltinPieceCells[n][k]);
        }
    }
    const std::vector<int> grades = readInts(gameFile(kGradeFile));
    ASSERT_EQ(grades.size(), static_cast<size_t>(kGrades));
    for (int g = 0; g < kGrades; ++g) {
        EXPECT_EQ(grades[g], kBuiltinGradeScores[g]);
    }
    for (int d = 0; d < kDifficulties; ++d) {
        // Five numbers per record, with the interval before the distance; record k starts at 5 *
        // k, so record 2 holds indexes 10 to 14.
        const std::vector<int> v = readInts(gameFile(kSpeedFiles[d]));
        ASSERT_EQ(v.size(), static_cast<size_t>(5 * kSpeedRecords)) << d;
        for (int k = 0; k < kSpeedRecords; ++k) {
            const LevelSpeed& s = kBuiltinSpeeds[d][k];
            EXPECT_EQ(
                std::vector<int>(v.begin() + 5 * k, v.begin() + 5 * k + 5),
                (std::vector<int>{s.lockDelay, s.clearDelay, s.spawnDelay, s.fallInterval, s.fallDistance}))
                << "difficulty " << d << " record " << k;
        }
    }
}

TEST(DataFiles, DefaultRankingsHoldTenPlausibleEntriesBestFirst) {
    // The level cap for each difficulty: EASY's rankings may not pass 300, and the others may not
    // pass 1000.
    const int kClearLevel[kDifficulties] = {300, 1000, 1000, 1000};
    for (int d = 0; d < kDifficulties; ++d) {
        std::istringstream in(DataFiles::defaultRanking(d));
        std::string lineText;
        int lines = 0;
        // Starts above any plausible score, so the first line always passes the order check; later
        // lines may tie with the line before but never rise above it.
        int previous = 1 << 30;
        while (std::getline(in, lineText)) {
            std::istringstream fields(lineText);
            int score = -1, time = -1, level = -1;
            std::string name;
            // Each line must parse as a score, a time, a level and a name; a failure ends the
            // test, since the later fields would be unset.
            ASSERT_TRUE(fields >> score >> time >> level >> name) << lineText;
            EXPECT_LE(score, previous) << lineText;
            EXPECT_GT(score, 0);
            EXPECT_GT(time, 0);
            EXPECT_GE(level, 0);
            EXPECT_LE(level, kClearLevel[d]);
            // A name read with >> stops at a blank; it may have up to three characters, each coded
            // from 32 to 122.
            EXPECT_LE(name.size(), 3u);
            for (char ch : name) {
                EXPECT_TRUE(ch >= 32 && ch <= 122) << lineText;
            }
            previous = score;
            ++lines;
        }
        EXPECT_EQ(lines, 10) << d;
    }
}

TEST(DataFiles, DefaultSettingsSetTheWindowSoundAndPads) {
    const std::string s = DataFiles::defaultSettings();
    // Each expected line is searched for with its newline, so "Zoom=20" would not count as
    // "Zoom=2".
    for (const char* line : {"[Window]\n", "Zoom=2\n", "FullScreen=0\n", "[Sound]\n", "Streaming=1\n",
                             "SEVolume=255\n", "BGMVolume=255\n"}) {
        EXPECT_NE(s.find(line), std::string::npos) << line;
    }
    for (int pad = 1; pad <= 4; ++pad) {
        // Pad n serves player n - 1 and maps its buttons to 0 to 3 in order; the section must
        // appear as one block in exactly this key order, for example JoyPad2 with Player=1.
        const std::string section = "[JoyPad" + std::to_string(pad) + "]\nPlayer=" + std::to_string(pad - 1) +
                                    "\nButton1=0\nButton2=1\nButton3=2\nButton4=3\n";
        EXPECT_NE(s.find(section), std::string::npos) << section;
    }
}
