#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "scenes/ScoreTable.h"
#include "support/HeadlessKit.h"
#include "support/headless/Headless.h"

namespace {

struct Line {
    int score;
    int time;
    int level;
    std::string name;
};

std::string fileText(const std::vector<Line>& lines, const char* lineEnd = "\n") {
    std::string text;
    for (const Line& l : lines) {
        text += std::to_string(l.score) + " " + std::to_string(l.time) + " " + std::to_string(l.level) + " " +
                l.name + lineEnd;
    }
    return text;
}

// Ten lines with scores 1000, 900, ..., 100.
std::vector<Line> tenLines() {
    std::vector<Line> lines;
    for (int i = 0; i < 10; ++i) {
        lines.push_back(
            {1000 - 100 * i, 60 * (i + 1), 100 - i, std::string(1, static_cast<char>('A' + i)) + "ZZ"});
    }
    return lines;
}

void writeAllFiles(const std::vector<Line>& lines) {
    for (int difficulty = 0; difficulty < kDifficulties; ++difficulty) {
        test::writeFile(rankingFilePath(difficulty), fileText(lines));
    }
}

void expectEntry(const ScoreEntry& e, const Line& l) {
    EXPECT_EQ(e.score, l.score);
    EXPECT_EQ(e.time, l.time);
    EXPECT_EQ(e.level, l.level);
    EXPECT_STREQ(e.name, l.name.c_str());
}

// Reads the table, capturing what it reports on standard error.
ScoreTable readTable(std::string* errors = nullptr) {
    testing::internal::CaptureStderr();
    ScoreTable table;
    std::string text = testing::internal::GetCapturedStderr();
    if (errors != nullptr) {
        *errors = text;
    }
    return table;
}

class ScoreTableTest : public testing::Test {
protected:
    test::HeadlessKit scratch{false};
};

TEST_F(ScoreTableTest, FindRankPlacesANewScoreBelowEveryEqualOne) {
    std::vector<Line> lines = {
        {9000, 1, 1, "AAA"}, {8000, 1, 1, "BBB"}, {8000, 1, 1, "CCC"}, {5000, 1, 1, "DDD"}};
    for (int i = 4; i < 10; ++i) {
        lines.push_back({4000 - 100 * i, 1, 1, "EEE"});
    }
    writeAllFiles(lines);
    ScoreTable table = readTable();
    const int last = table.entries[2][9].score;  // 3100
    struct Case {
        int score;
        int place;
    } cases[] = {
        {8000, 3}, {9001, 0}, {9000, 1}, {5001, 3}, {last, -1}, {last - 1, -1}, {last + 1, 9}, {-5, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(table.findRank(c.score, 2), c.place) << "score " << c.score;
    }
}

TEST_F(ScoreTableTest, InsertMovesTheLowerPlacesDownAndKeepsTheArgumentOrder) {
    writeAllFiles(tenLines());
    struct Case {
        int position;
    } cases[] = {{0}, {4}, {9}};
    for (const Case& c : cases) {
        ScoreTable table = readTable();
        ScoreEntry before[kDifficulties][kRankingPlaces];
        std::memcpy(before, table.entries, sizeof before);
        // level 321 comes before time 4567 in the call.
        table.insert(c.position, 1, 5555, 321, 4567, "NEW");
        const ScoreEntry& e = table.entries[1][c.position];
        EXPECT_EQ(e.score, 5555);
        EXPECT_EQ(e.time, 4567);
        EXPECT_EQ(e.level, 321);
        EXPECT_STREQ(e.name, "NEW");
        for (int p = 0; p < kRankingPlaces; ++p) {
            if (p < c.position) {
                EXPECT_EQ(std::memcmp(&table.entries[1][p], &before[1][p], sizeof(ScoreEntry)), 0) << p;
            } else if (p > c.position) {
                EXPECT_EQ(std::memcmp(&table.entries[1][p], &before[1][p - 1], sizeof(ScoreEntry)), 0) << p;
            }
        }
        for (int d : {0, 2, 3}) {
            EXPECT_EQ(std::memcmp(table.entries[d], before[d], sizeof before[d]), 0) << "difficulty " << d;
        }
    }
}

// A save writes the file of the result's difficulty alone, in the game's own
// layout; the other files keep their very file (no write, no flush, so the
// frame that ends a name entry waits for the disk once), whatever their
// layout.
TEST_F(ScoreTableTest, ASaveWritesTheResultsFileAloneInTheGamesOwnLayout) {
    // Laid out loosely (extra blanks, CR LF); written back with single blanks.
    std::string loose;
    for (const Line& l : tenLines()) {
        loose += "  " + std::to_string(l.score) + "\t" + std::to_string(l.time) + "   " +
                 std::to_string(l.level) + " " + l.name + "\r\n";
    }
    ino_t before[kDifficulties];
    for (int difficulty = 0; difficulty < kDifficulties; ++difficulty) {
        test::writeFile(rankingFilePath(difficulty), loose);
        struct stat info {};
        ASSERT_EQ(::stat(rankingFilePath(difficulty), &info), 0);
        before[difficulty] = info.st_ino;
    }
    ScoreTable table = readTable();
    table.insert(9, 3, 150, 7, 99, "x y");

    std::vector<Line> death = tenLines();
    death[9] = {150, 99, 7, "x y"};
    EXPECT_EQ(test::readFile(rankingFilePath(3)), fileText(death));
    for (int difficulty = 0; difficulty < 3; ++difficulty) {
        EXPECT_EQ(test::readFile(rankingFilePath(difficulty)), loose) << difficulty;
        struct stat info {};
        ASSERT_EQ(::stat(rankingFilePath(difficulty), &info), 0);
        EXPECT_EQ(info.st_ino, before[difficulty]) << difficulty << " was written again";
    }
    // And a new table reads back exactly what was stored.
    ScoreTable again = readTable();
    EXPECT_EQ(std::memcmp(again.entries, table.entries, sizeof table.entries), 0);
}

TEST_F(ScoreTableTest, NamesWithBlanksRoundTripAndLeaveTheFollowingLinesIntact) {
    writeAllFiles(tenLines());
    ScoreTable table = readTable();
    const char* names[] = {"   ", " AB", "A B", "AB ", ""};
    for (int i = 0; i < 5; ++i) {
        table.insert(i, 0, 5000 - i, 10 + i, 20 + i, names[i]);
    }
    EXPECT_EQ(test::readFile(rankingFilePath(0)).substr(0, 15), "5000 20 10    \n");
    ScoreTable again = readTable();
    for (int i = 0; i < 5; ++i) {
        expectEntry(again.entries[0][i], {5000 - i, 20 + i, 10 + i, names[i]});
    }
    std::vector<Line> lines = tenLines();
    for (int i = 5; i < 10; ++i) {
        expectEntry(again.entries[0][i], lines[i - 5]);
    }
}

// In the game's own layout a name may begin with a blank. In a line laid out
// by hand with tabs or several blanks, the blanks and tabs after the level
// are layout, not part of the name; blanks before the score change neither.
TEST_F(ScoreTableTest, ReadsNamesAsTheRestOfTheLineCutToThreeCharacters) {
    struct Case {
        const char* line;
        Line entry;
    } cases[] = {
        {"500 60 5 ABCDE", {500, 60, 5, "ABC"}},  {"500 60 5 ", {500, 60, 5, ""}},
        {"500 60 5", {500, 60, 5, ""}},           {"500 60 5  AB", {500, 60, 5, " AB"}},
        {"-5 -60 +7 ab", {-5, -60, 7, "ab"}},     {"500 60 5 A\x01Z", {500, 60, 5, "AZ"}},
        {"500 60 5 A{~", {500, 60, 5, "A"}},      {"500\t60\t5\tABC", {500, 60, 5, "ABC"}},
        {"500  60  5  ABC", {500, 60, 5, "ABC"}}, {"500 60 5\tABC", {500, 60, 5, "ABC"}},
        {"500\t60 5 \t AB", {500, 60, 5, "AB"}},  {"500  60  5   ", {500, 60, 5, ""}},
        {"500\t60\t5", {500, 60, 5, ""}},         {"  500 60 5  AB", {500, 60, 5, " AB"}},
        {"500 60 5\x01Z", {0, 0, 0, "---"}},
    };
    for (const Case& c : cases) {
        std::string text = std::string(c.line) + "\n";
        for (int i = 1; i < 10; ++i) {
            text += "-100 0 0 ZZZ\n";
        }
        test::writeFile(rankingFilePath(0), text);
        ScoreTable table = readTable();
        SCOPED_TRACE(c.line);
        expectEntry(table.entries[0][0], c.entry);
        expectEntry(table.entries[0][9], {-100, 0, 0, "ZZZ"});
    }
}

// Line feeds, carriage returns and line feeds (Windows), carriage returns
// alone (an old Mac editor's), and a byte-order mark that an editor wrote at
// the start: the same table, and no message. A save writes the game's own
// layout, line feeds and no mark.
TEST_F(ScoreTableTest, EveryLineEndAndAByteOrderMarkGiveTheSameTable) {
    std::vector<Line> lines = tenLines();
    lines[3].name = "   ";
    lines[4].name = "A";
    const std::string mark = "\xEF\xBB\xBF";
    struct Case {
        const char* what;
        std::string text;
    } cases[] = {
        {"line feeds", fileText(lines, "\n")},
        {"carriage returns and line feeds", fileText(lines, "\r\n")},
        {"carriage returns", fileText(lines, "\r")},
        {"a byte-order mark and line feeds", mark + fileText(lines, "\n")},
        {"a byte-order mark, carriage returns and line feeds", mark + fileText(lines, "\r\n")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeAllFiles(tenLines());
        test::writeFile(rankingFilePath(2), c.text);
        std::string errors;
        ScoreTable table = readTable(&errors);
        EXPECT_EQ(errors, "");
        for (int p = 0; p < kRankingPlaces; ++p) {
            expectEntry(table.entries[2][p], lines[p]);
        }
        table.insert(9, 2, 150, 7, 99, "NEW");
        std::vector<Line> saved = lines;
        saved[9] = {150, 99, 7, "NEW"};
        EXPECT_EQ(test::readFile(rankingFilePath(2)), fileText(saved));
    }
}

// What a damaged file gives: the valid lines where they belong, default
// entries for the rest, best first, and one message naming the file.
TEST_F(ScoreTableTest, DamagedOrMissingFilesGiveDefaultsInBestFirstOrderWithOneMessage) {
    std::string binary(5000, '\0');
    for (std::size_t i = 0; i < binary.size(); ++i) {
        binary[i] = static_cast<char>(i * 37);
    }
    struct Case {
        const char* what;
        std::string text;  // empty with missing: no file at all
        bool missing;
        std::vector<Line> expected;  // the first places; the rest are defaults
    } cases[] = {
        {"missing", "", true, {}},
        {"empty", "", false, {}},
        {"short", "700 1 2 ABC\n600 1 2 DEF\n", false, {{700, 1, 2, "ABC"}, {600, 1, 2, "DEF"}}},
        {"garbage line",
         "700 1 2 ABC\nhello\n500 1 2 GHI\n",
         false,
         {{700, 1, 2, "ABC"}, {500, 1, 2, "GHI"}}},
        {"number too big", "99999999999 1 2 ABC\n500 1 2 GHI\n", false, {{500, 1, 2, "GHI"}}},
        {"two numbers", "700 1\n", false, {}},
        {"out of order",
         "100 1 1 LOW\n900 2 2 TOP\n100 3 3 TWO\n",
         false,
         {{900, 2, 2, "TOP"}, {100, 1, 1, "LOW"}, {100, 3, 3, "TWO"}}},
        {"binary", binary, false, {}},
        {"huge line", "800 1 2 " + std::string(3 << 20, 'Q'), false, {{800, 1, 2, "QQQ"}}},
        {"no line end", "800 1 2 END", false, {{800, 1, 2, "END"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeAllFiles(tenLines());
        std::filesystem::remove(rankingFilePath(2));
        if (!c.missing) {
            test::writeFile(rankingFilePath(2), c.text);
        }
        std::string errors;
        ScoreTable table = readTable(&errors);
        for (int p = 0; p < kRankingPlaces; ++p) {
            const ScoreEntry& e = table.entries[2][p];
            if (p < static_cast<int>(c.expected.size())) {
                expectEntry(e, c.expected[p]);
            } else {
                expectEntry(e, {0, 0, 0, "---"});
            }
            if (p > 0) {
                EXPECT_LE(e.score, table.entries[2][p - 1].score) << p;
            }
            for (const char* n = e.name; *n != '\0'; ++n) {
                EXPECT_TRUE(*n >= 32 && *n <= 122) << p;
            }
        }
        // The others are untouched, and exactly one line names the file.
        expectEntry(table.entries[1][0], tenLines()[0]);
        std::size_t first = errors.find("masterscore.dat");
        EXPECT_NE(first, std::string::npos) << errors;
        EXPECT_EQ(errors.find("masterscore.dat", first + 1), std::string::npos) << errors;
        EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
        // The same line goes to the kit's log, there without the program's name.
        const std::vector<std::string>& log = kit::headless::logLines();
        ASSERT_FALSE(log.empty());
        EXPECT_EQ("lumbara: " + log.back() + "\n", errors);
    }
}

TEST_F(ScoreTableTest, DefaultEntriesRankBelowStoredOnesAndAreWrittenOnInsert) {
    test::writeFile(rankingFilePath(0), "700 1 2 ABC\n");
    ScoreTable table = readTable();
    EXPECT_EQ(table.findRank(1, 0), 1);
    table.insert(1, 0, 1, 1, 1, "NEW");
    ScoreTable again = readTable();
    EXPECT_EQ(again.entries[0][1].score, 1);
    EXPECT_STREQ(again.entries[0][1].name, "NEW");
    // A missing file is made by a save into its own ranking; the others stay
    // missing.
    table.insert(0, 2, 1, 1, 1, "NEW");
    std::string text = test::readFile(rankingFilePath(2));
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 10);
    for (int difficulty : {1, 3}) {
        EXPECT_FALSE(std::filesystem::exists(rankingFilePath(difficulty))) << difficulty;
    }
}

TEST_F(ScoreTableTest, ALeftOverTemporaryFileDoesNotHideTheStoredRankings) {
    writeAllFiles(tenLines());
    // What a write cut short would leave beside the file: a partial copy
    // under a temporary name.
    for (int difficulty = 0; difficulty < kDifficulties; ++difficulty) {
        std::string path = rankingFilePath(difficulty);
        for (const char* suffix : {".Xy12Ab", ".tmp", "~"}) {
            test::writeFile(path + suffix, "12 3");
        }
    }
    ScoreTable table = readTable();
    for (int difficulty = 0; difficulty < kDifficulties; ++difficulty) {
        for (int p = 0; p < kRankingPlaces; ++p) {
            expectEntry(table.entries[difficulty][p], tenLines()[p]);
        }
    }
    // The next rewrite still replaces the files whole.
    table.insert(0, 2, 5000, 1, 2, "TOP");
    ScoreTable again = readTable();
    EXPECT_EQ(again.entries[2][0].score, 5000);
    expectEntry(again.entries[2][9], tenLines()[8]);
}

// A file that stands there but could not be read whole is never replaced:
// the game plays on with the table in memory, and each save into its
// ranking says so in one line; a save into another ranking writes that one
// and says nothing. Reading the file again before a save does not name it
// again. At mode 000 only root reads the file; it is kept either way, being
// read-only.
TEST_F(ScoreTableTest, AFileThatCouldNotBeReadWholeIsNeverReplaced) {
    const bool root = ::geteuid() == 0;
    const char* const notReadWhole = "it could not be read whole, so a save never replaces it";
    struct Case {
        const char* what;
        void (*spoil)(const char* path);
        const char* why;  // of the save
    } cases[] = {{"mode 000",
                  [](const char* path) { std::filesystem::permissions(path, std::filesystem::perms::none); },
                  root ? "./Data/easyscore.dat is read-only" : notReadWhole},
                 {"longer than the game reads before its tenth line end",
                  [](const char* path) {
                      std::string text = fileText(tenLines());
                      test::writeFile(path, text.insert(text.find('\n'), std::string(3 << 20, 'Z')));
                  },
                  notReadWhole},
                 {"a FIFO",
                  [](const char* path) {
                      std::filesystem::remove(path);
                      ::mkfifo(path, 0644);
                  },
                  notReadWhole},
                 {"a folder",
                  [](const char* path) {
                      std::filesystem::remove(path);
                      std::filesystem::create_directory(path);
                  },
                  notReadWhole}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeAllFiles(tenLines());
        const char* kept = rankingFilePath(0);
        c.spoil(kept);
        struct stat before {};
        ASSERT_EQ(::stat(kept, &before), 0);
        std::string keptBytes =
            S_ISREG(before.st_mode) && ::access(kept, R_OK) == 0 ? test::readFile(kept) : "";

        std::string errors;
        ScoreTable table = readTable(&errors);
        EXPECT_LE(test::linesWith(errors, "easyscore.dat"), 1) << errors;
        for (int save = 0; save < 2; ++save) {
            testing::internal::CaptureStderr();
            table.reread(0);
            table.insert(0, 0, 99999 - save, 5, 6, "TOP");
            errors = testing::internal::GetCapturedStderr();
            EXPECT_EQ(errors, "lumbara: ranking file ./Data/easyscore.dat could not be written (" +
                                  std::string(c.why) + "); it keeps the rankings stored before\n");
            EXPECT_EQ(table.entries[0][0].score, 99999 - save) << "the result stays in memory";
        }
        testing::internal::CaptureStderr();
        table.reread(1);
        table.insert(0, 1, 88888, 5, 6, "TOP");
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "another ranking's save says nothing";

        struct stat after {};
        ASSERT_EQ(::stat(kept, &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino) << "the same file stands there";
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_size, before.st_size);
        if (!keptBytes.empty()) {
            EXPECT_EQ(test::readFile(kept), keptBytes);
        }
        EXPECT_EQ(readTable().entries[1][0].score, 88888) << "the other file is saved";
        std::filesystem::remove(kept);
    }
}

// The player's own arrangement end to end: a ranking file that is a link to
// a file of theirs they made read-only is read through the link, and the
// save leaves the file and the link as they are and says so in one line,
// naming the file the link leads to. (How the save treats links and
// read-only files case by case is the kit's FileWriteTest.)
TEST_F(ScoreTableTest, ALinkToAReadOnlyFileIsReadThroughAndKept) {
    writeAllFiles(tenLines());
    std::filesystem::create_directory("mine");
    std::filesystem::rename(rankingFilePath(0), "mine/easy.dat");
    std::filesystem::create_symlink("../mine/easy.dat", rankingFilePath(0));
    std::filesystem::permissions("mine/easy.dat", std::filesystem::perms::owner_read |
                                                      std::filesystem::perms::group_read |
                                                      std::filesystem::perms::others_read);
    ScoreTable table = readTable();
    expectEntry(table.entries[0][9], tenLines()[9]);
    testing::internal::CaptureStderr();
    table.reread(0);
    table.insert(0, 0, 99999, 5, 6, "TOP");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "lumbara: ranking file ./Data/easyscore.dat could not be written (./Data/../mine/easy.dat is "
              "read-only); it keeps the rankings stored before\n");
    EXPECT_TRUE(std::filesystem::is_symlink(rankingFilePath(0)));
    EXPECT_EQ(test::readFile("mine/easy.dat"), fileText(tenLines()));
    EXPECT_EQ(table.entries[0][0].score, 99999);
}

// The player edits and restores ranking files while the game runs: a save
// reads its own file again first, so the edits there stay beside the new
// result, and touches no other file, so an edit or a restored file there
// stays too (and a file still missing stays missing).
TEST_F(ScoreTableTest, ASaveKeepsWhatThePlayerChangedInTheFilesSinceTheyWereRead) {
    writeAllFiles(tenLines());
    std::filesystem::remove(rankingFilePath(2));
    std::filesystem::remove(rankingFilePath(3));
    ScoreTable table = readTable();

    // A name changed in the result's own file and in another, and a file
    // that was missing copied back.
    std::vector<Line> easy = tenLines();
    easy[5].name = "ME ";
    test::writeFile(rankingFilePath(0), fileText(easy));
    std::vector<Line> normal = tenLines();
    normal[2].name = "YOU";
    test::writeFile(rankingFilePath(1), fileText(normal));
    std::vector<Line> master;
    for (int i = 0; i < 10; ++i) {
        master.push_back({5000 - 500 * i, 600, 50, "OLD"});
    }
    const std::string restored = fileText(master);
    test::writeFile(rankingFilePath(2), restored);

    testing::internal::CaptureStderr();
    table.reread(0);
    const int place = table.findRank(750, 0);
    table.insert(place, 0, 750, 7, 99, "NEW");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    ASSERT_EQ(place, 3);

    easy.insert(easy.begin() + 3, Line{750, 99, 7, "NEW"});
    easy.pop_back();
    EXPECT_EQ(test::readFile(rankingFilePath(0)), fileText(easy));
    EXPECT_EQ(test::readFile(rankingFilePath(1)), fileText(normal));
    EXPECT_EQ(test::readFile(rankingFilePath(2)), restored);
    EXPECT_FALSE(std::filesystem::exists(rankingFilePath(3)));
}

// Reading a file again names a fault of it only when it differs from what
// its last reading said: a file damaged from the start is named once, one
// damaged since it was read is named at the next reading, and a file that
// reads whole again clears what was said.
TEST_F(ScoreTableTest, ReadingAFileAgainNamesOnlyAFaultNotSaidBefore) {
    writeAllFiles(tenLines());
    test::writeFile(rankingFilePath(1), "700 1 2 ABC\nhello\n");
    std::string errors;
    ScoreTable table = readTable(&errors);
    EXPECT_EQ(test::linesWith(errors, "normalscore.dat: line 2: not three whole numbers"), 1) << errors;

    struct Step {
        const char* what;
        const char* text;  // what the file holds before the reading
        const char* said;  // the line said, or ""
    } steps[] = {
        {"unchanged", "700 1 2 ABC\nhello\n", ""},
        {"damaged otherwise", "700 1 2 ABC\n600 1 2 DEF\nhello\n",
         "lumbara: ranking file ./Data/normalscore.dat: line 3: not three whole numbers and a name, its "
         "place "
         "holds a default entry (and 1 more)\n"},
        {"the same again", "700 1 2 ABC\n600 1 2 DEF\nhello\n", ""},
        {"whole", nullptr, ""},
        {"damaged as at first", "700 1 2 ABC\nhello\n",
         "lumbara: ranking file ./Data/normalscore.dat: line 2: not three whole numbers and a name, its "
         "place "
         "holds a default entry (and 1 more)\n"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        test::writeFile(rankingFilePath(1), step.text != nullptr ? step.text : fileText(tenLines()));
        testing::internal::CaptureStderr();
        table.reread(1);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), step.said);
        EXPECT_EQ(table.entries[1][0].score, 1000 - 300 * (step.text != nullptr));
    }
}

}  // namespace
