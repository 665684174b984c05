#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "BoardFixture.h"
#include "board/BuiltinData.h"
#include "board/GameData.h"
#include "shell/Manifest.h"

namespace {

using boardtest::ScratchDir;

// Valid tables that differ from the built-in ones in every file, so that a
// test can tell which tables came from the files.
struct FileTables {
    LevelSpeed speeds[kDifficulties][kSpeedRecords];
    RotationCell rotation[kRotationCells];
    int pieces[kPieces][4];
    int grades[kGrades];

    FileTables() {
        for (int d = 0; d < kDifficulties; ++d) {
            for (int k = 0; k < kSpeedRecords; ++k) {
                speeds[d][k] = kBuiltinSpeeds[d][k];
                speeds[d][k].lockDelay += 100 + d;
            }
        }
        for (int i = 0; i < kRotationCells; ++i) {
            rotation[i] = kBuiltinRotation[i];
            // Turning the other way round is a valid table that differs.
            rotation[i].nextMinus = kBuiltinRotation[i].nextPlus;
            rotation[i].nextPlus = kBuiltinRotation[i].nextMinus;
        }
        for (int i = 0; i < kPieces; ++i) {
            for (int k = 0; k < 4; ++k) {
                pieces[i][k] = kBuiltinPieceCells[(i + 1) % kPieces][k];
            }
        }
        for (int g = 0; g < kGrades; ++g) {
            grades[g] = kBuiltinGradeScores[g] + 7;
        }
    }

    void write(const ScratchDir& dir) const {
        boardtest::writeDataFiles(dir.path(), speeds, rotation, pieces, grades);
    }
};

bool sameSpeed(const LevelSpeed& a, const LevelSpeed& b) {
    return a.lockDelay == b.lockDelay && a.clearDelay == b.clearDelay && a.spawnDelay == b.spawnDelay &&
           a.fallDistance == b.fallDistance && a.fallInterval == b.fallInterval;
}
bool sameCell(const RotationCell& a, const RotationCell& b) {
    return a.dx == b.dx && a.dy == b.dy && a.nextMinus == b.nextMinus && a.nextPlus == b.nextPlus;
}

// Which of the seven tables equal the built-in ones ('B'), the files' ('F')
// or neither ('?'), in file order: rotation, blockdef, grade, easy, normal,
// master, death.
std::string sources(const GameData& data, const FileTables& files) {
    std::string out;
    auto mark = [&out](bool builtin, bool file) { out += builtin ? 'B' : file ? 'F' : '?'; };
    bool b = true, f = true;
    for (int i = 0; i < kRotationCells; ++i) {
        b = b && sameCell(data.rotation[i], kBuiltinRotation[i]);
        f = f && sameCell(data.rotation[i], files.rotation[i]);
    }
    mark(b, f);
    b = f = true;
    for (int i = 0; i < kPieces; ++i) {
        for (int k = 0; k < 4; ++k) {
            b = b && data.pieces[i].cells[k] == kBuiltinPieceCells[i][k];
            f = f && data.pieces[i].cells[k] == files.pieces[i][k];
        }
    }
    mark(b, f);
    b = f = true;
    for (int g = 0; g < kGrades; ++g) {
        b = b && data.gradeScores[g] == kBuiltinGradeScores[g];
        f = f && data.gradeScores[g] == files.grades[g];
    }
    mark(b, f);
    for (int d = 0; d < kDifficulties; ++d) {
        b = f = true;
        for (int k = 0; k < kSpeedRecords; ++k) {
            b = b && sameSpeed(data.speeds[d][k], kBuiltinSpeeds[d][k]);
            f = f && sameSpeed(data.speeds[d][k], files.speeds[d][k]);
        }
        mark(b, f);
    }
    return out;
}

GameData loadCapturingErrors(std::string* errors) {
    testing::internal::CaptureStderr();
    GameData data;
    *errors = testing::internal::GetCapturedStderr();
    return data;
}

TEST(GameDataFiles, ValidFilesFillEveryTableWithoutAMessage) {
    ScratchDir dir;
    FileTables files;
    files.write(dir);
    std::string errors;
    GameData data = loadCapturingErrors(&errors);
    EXPECT_EQ(errors, "");
    EXPECT_EQ(sources(data, files), "FFFFFFF");
    for (int i = 0; i < kPieces; ++i) {
        EXPECT_EQ(data.pieces[i].spawnX, 6);
        EXPECT_EQ(data.pieces[i].spawnY, 2);
        EXPECT_EQ(data.pieces[i].id, i);
    }
}

TEST(GameDataFiles, SpeedLineHoldsIntervalBeforeDistance) {
    ScratchDir dir;
    FileTables().write(dir);
    std::string text = "12 30 25 8 1\n1 2 3 4 5\n";
    for (int k = 2; k < kSpeedRecords; ++k) {
        text += "0 0 0 0 0\n";
    }
    dir.writeData("normal.dat", text);
    std::string errors;
    GameData data = loadCapturingErrors(&errors);
    EXPECT_EQ(errors, "");
    const LevelSpeed& first = data.speeds[1][0];
    EXPECT_EQ(first.lockDelay, 12);
    EXPECT_EQ(first.clearDelay, 30);
    EXPECT_EQ(first.spawnDelay, 25);
    EXPECT_EQ(first.fallInterval, 8);
    EXPECT_EQ(first.fallDistance, 1);
    EXPECT_EQ(data.speeds[1][1].fallInterval, 4);
    EXPECT_EQ(data.speeds[1][1].fallDistance, 5);
}

// The files are streams of integers: line breaks do not matter and anything
// after the last value needed is ignored.
TEST(GameDataFiles, LineBreaksDoNotMatterAndTrailingTextIsIgnored) {
    ScratchDir dir;
    FileTables files;
    files.write(dir);
    std::string spread;
    for (int i = 0; i < kRotationCells; ++i) {
        const RotationCell& c = files.rotation[i];
        // Several records on one line, one value per line, tabs and CRLF.
        spread += std::to_string(c.dx) + (i % 3 == 0 ? "\r\n" : "\t") + std::to_string(c.dy) + "\n\n" +
                  std::to_string(c.nextMinus) + " +" + std::to_string(c.nextPlus) + (i % 2 == 0 ? " " : "\n");
    }
    dir.writeData("rotation.dat", spread + "\nthe end, 99 and some \x01\x02 bytes");
    std::string errors;
    GameData data = loadCapturingErrors(&errors);
    EXPECT_EQ(errors, "");
    EXPECT_EQ(sources(data, files), "FFFFFFF");
}

struct BadFile {
    const char* file;
    std::string text;
    const char* message;              // the whole line, after the file's name
    const char* sources;              // what sources() gives afterwards
    const char* otherFile = nullptr;  // a valid file written differently, if any
    std::string otherText = "";
};

// The file and the fault, which tell the cases apart (CTest names the tests by it).
void PrintTo(const BadFile& bad, std::ostream* os) { *os << bad.file << ": " << bad.message; }

class GameDataBadFile : public testing::TestWithParam<BadFile> {};

TEST_P(GameDataBadFile, GivesOneMessageAndTheBuiltinTableForThatFileOnly) {
    const BadFile& bad = GetParam();
    ScratchDir dir;
    FileTables files;
    files.write(dir);
    if (bad.otherFile != nullptr) {
        dir.writeData(bad.otherFile, bad.otherText);
    }
    if (bad.text == "<missing>") {
        std::remove((dir.path() + "/Data/" + bad.file).c_str());
    } else {
        dir.writeData(bad.file, bad.text);
    }
    std::string errors;
    GameData data = loadCapturingErrors(&errors);
    EXPECT_EQ(errors, std::string("lumbara: Game data: \"./Data/") + bad.file + "\" " + bad.message +
                          "; using the built-in table\n");
    EXPECT_EQ(sources(data, files), bad.sources);
}

// The built-in rotation table with one record changed, as file text.
std::string rotationWith(int index, RotationCell cell) {
    RotationCell table[kRotationCells];
    for (int i = 0; i < kRotationCells; ++i) {
        table[i] = kBuiltinRotation[i];
    }
    table[index] = cell;
    return boardtest::rotationFileText(table);
}

// The built-in "MASTER" speeds with record 4's spawn delay changed.
// A rotation index that no built-in piece uses, so that changing it leaves
// the built-in pieces valid.
int unusedByBuiltinPieces() {
    for (int index = kRotationCells - 1; index > 0; --index) {
        bool used = false;
        for (const auto& piece : kBuiltinPieceCells) {
            for (int cell : piece)
                used = used || cell == index;
        }
        if (!used)
            return index;
    }
    return -1;
}

std::string blockdefUsing(int index) { return "0 1 2 4\n0 1 " + std::to_string(index) + " 4\n"; }

std::string masterWithSpawnDelay(int spawnDelay) {
    LevelSpeed table[kSpeedRecords];
    for (int k = 0; k < kSpeedRecords; ++k) {
        table[k] = kBuiltinSpeeds[2][k];
    }
    table[3].spawnDelay = spawnDelay;
    return boardtest::speedFileText(table);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, GameDataBadFile,
    testing::Values(
        BadFile{"easy.dat", "<missing>", "cannot be opened", "FFFBFFF"},
        BadFile{"grade.dat", "100 200 300\n", "value 4 of 8: the file ends before it", "FFBFFFF"},
        BadFile{"grade.dat", "", "value 1 of 8: the file ends before it", "FFBFFFF"},
        BadFile{"normal.dat", "30 40 27 40 x1\n", "record 1 of 10 (fallDistance): not an integer", "FFFFBFF"},
        BadFile{"rotation.dat", "0 0 0 0\n0 -2 six 2\n", "record 2 of 19 (nextMinus): not an integer",
                "BFFFFFF"},
        BadFile{"grade.dat", "1 2 3 - 4 5 6 7 8", "value 4 of 8: not an integer", "FFBFFFF"},
        BadFile{"grade.dat", "1 2 3 99999999999 5 6 7 8", "value 4 of 8: 99999999999 is not a 32-bit integer",
                "FFBFFFF"},
        BadFile{"rotation.dat", rotationWith(8, RotationCell{1, -3, 19, 10}),
                "record 9 of 19: rotation index 19 is outside 0..18", "BFFFFFF"},
        BadFile{"rotation.dat", rotationWith(11, RotationCell{2, 2, 9, -1}),
                "record 12 of 19: rotation index -1 is outside 0..18", "BFFFFFF"},
        BadFile{"rotation.dat", rotationWith(8, RotationCell{1, -4, 18, 10}),
                "record 9 of 19: dx 1 and dy -4 are not both even or both odd", "BFFFFFF"},
        // Offsets far outside the well: a piece spawning with this cell
        // would overflow the sum of its column and the offset.
        BadFile{"rotation.dat", rotationWith(3, RotationCell{2147483647, 1, 2, 4}),
                "record 4 of 19: dx 2147483647, dy 1 reach outside the well", "BFFFFFF"},
        BadFile{"rotation.dat", rotationWith(0, RotationCell{0, INT_MIN, 0, 0}),
                "record 1 of 19: dx 0, dy -2147483648 reach outside the well", "BFFFFFF"},
        BadFile{"blockdef.dat", "0 1 2 4\n0 1 3 40\n", "record 2 of 10: rotation index 40 is outside 0..18",
                "FBFFFFF"},
        // With a rotation table whose cell (one the built-in pieces do not
        // use) lies three rows above the centre, a piece using it would spawn
        // in row -2, above the hidden row; or, two columns off, beyond the wall.
        BadFile{"blockdef.dat", blockdefUsing(unusedByBuiltinPieces()),
                "record 2 of 10: cell 3 spawns at column 6, row -2, outside columns 0..12, rows -1..19",
                "?BFFFFF", "rotation.dat", rotationWith(unusedByBuiltinPieces(), RotationCell{0, -6, 16, 8})},
        BadFile{"blockdef.dat", blockdefUsing(unusedByBuiltinPieces()),
                "record 2 of 10: cell 3 spawns at column 14, row 0, outside columns 0..12, rows -1..19",
                "?BFFFFF", "rotation.dat", rotationWith(unusedByBuiltinPieces(), RotationCell{8, -2, 16, 8})},
        BadFile{"master.dat", masterWithSpawnDelay(-14), "record 4 of 10: spawnDelay -14 is negative",
                "FFFFFBF"},
        BadFile{"death.dat", "18 12 12 0 -20\n", "record 1 of 10: fallDistance -20 is negative", "FFFFFFB"}));

// Built-in pieces fall back with the rotation table they were made for when
// the rotation file would put one of their cells outside the well.
TEST(GameDataFiles, BuiltinPiecesBringTheirRotationTableWhenTheFileDoesNotFitThem) {
    ScratchDir dir;
    FileTables files;
    files.write(dir);
    RotationCell rotation[kRotationCells];
    for (int i = 0; i < kRotationCells; ++i) {
        rotation[i] = files.rotation[i];
    }
    // The first cell of the built-in pieces that is not the centre goes two
    // columns beyond the right wall.
    int piece = 0, cell = 0;
    while (kBuiltinPieceCells[piece][cell] == 0) {
        cell = (cell + 1) % 4;
        piece += cell == 0 ? 1 : 0;
    }
    const RotationCell& old = kBuiltinRotation[kBuiltinPieceCells[piece][cell]];
    rotation[kBuiltinPieceCells[piece][cell]] = RotationCell{8, old.dy + (old.dx & 1), 16, 8};
    int row = (2 + old.dy + (old.dx & 1)) / 2;
    dir.writeData("rotation.dat", boardtest::rotationFileText(rotation));
    std::remove((dir.path() + "/Data/blockdef.dat").c_str());
    std::string errors;
    GameData data = loadCapturingErrors(&errors);
    EXPECT_EQ(errors,
              "lumbara: Game data: \"./Data/blockdef.dat\" cannot be opened; using the built-in table\n"
              "lumbara: Game data: \"./Data/rotation.dat\" does not fit the built-in pieces (piece " +
                  std::to_string(piece + 1) + ", cell " + std::to_string(cell + 1) +
                  " spawns at column 14, row " + std::to_string(row) +
                  ", outside columns 0..12, rows -1..19); using the built-in table\n");
    EXPECT_EQ(sources(data, files), "BBFFFFF");
}

// A huge file is read only as far as its first 64 KiB and a binary one stops
// at its first byte that is not part of a number.
TEST(GameDataFiles, HugeAndBinaryFilesEndInAMessage) {
    ScratchDir dir;
    FileTables files;
    files.write(dir);
    dir.writeData("grade.dat", std::string(1 << 20, ' ') + "1 2 3 4 5 6 7 8");
    std::string binary = "12 ";
    for (int i = 0; i < 4096; ++i) {
        binary += static_cast<char>(i * 37 % 256);
    }
    dir.writeData("easy.dat", binary);
    dir.writeData("normal.dat", std::string(300000, '7'));
    std::string errors;
    GameData data = loadCapturingErrors(&errors);
    EXPECT_NE(errors.find("\"./Data/grade.dat\" value 1 of 8: the file ends before it (only its first 65536 "
                          "bytes are read)"),
              std::string::npos)
        << errors;
    EXPECT_NE(errors.find("\"./Data/easy.dat\" record 1 of 10 (clearDelay): not an integer"),
              std::string::npos)
        << errors;
    EXPECT_NE(
        errors.find("\"./Data/normal.dat\" record 1 of 10 (lockDelay): 777777777777777777777777... is not "
                    "a 32-bit integer"),
        std::string::npos)
        << errors;
    EXPECT_EQ(sources(data, files), "FFBBBFF");
}

}  // namespace
