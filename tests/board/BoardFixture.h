// Small helpers for the board tests: a scratch folder holding the seven data
// files, a well painted from a picture in text, and scripted input words.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "board/GameData.h"
#include "board/QuorvelCtrl.h"
#include "shell/Input.h"
#include "shell/Sound.h"

namespace test {
class HeadlessKit;
}

namespace boardtest {

// A scratch folder that is the working directory while it lives; the
// working directory before it is restored and the folder removed after.
class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    const std::string& path() const { return path_; }
    // Writes "Data/<name>" with the given text.
    void writeData(const std::string& name, const std::string& text) const;

private:
    std::string path_;
    std::string previous_;
};

// The text of a data file, one record a line, from a table.
std::string speedFileText(const LevelSpeed records[kSpeedRecords]);
std::string rotationFileText(const RotationCell cells[kRotationCells]);
std::string pieceFileText(const int cells[kPieces][4]);
std::string gradeFileText(const int scores[kGrades]);

// Writes the seven data files into folder's Data/ from these tables.
void writeDataFiles(const std::string& folder, const LevelSpeed speeds[kDifficulties][kSpeedRecords],
                    const RotationCell rotation[kRotationCells], const int pieces[kPieces][4],
                    const int grades[kGrades]);
// The same from the built-in tables.
void writeBuiltinData(const std::string& folder);

// Well pictures: one string per row, one character per column 0..12.
// '.' empty, '1'..'9' that colour, 'a' colour 10, '#' colour 1, 'W' wall.
void paintRows(QuorvelCtrl& ctrl, int firstRow, std::initializer_list<const char*> rows);
// The picture of rows firstRow..lastRow, in the same characters.
std::vector<std::string> pictureOf(const QuorvelCtrl& ctrl, int firstRow, int lastRow);

// The board tests' controller: the headless kit in a scratch folder, a
// GameData read from the built-in tables written there, an Input whose
// keyboard words the test sets, and a reset controller. The sound effects
// have stand-in handles so that the kit's record shows which were played.
class BoardTest : public ::testing::Test {
public:
    void SetUp() override;
    void TearDown() override;

    // Keyboard words of player 0 for the next steps.
    void keys(int held, int pressed = 0, int repeat = 0);
    // Every piece made of the given four rotation indices.
    void allPiecesAre(std::initializer_list<int> cellIndices);
    void useSpeed(int lockDelay, int clearDelay, int spawnDelay, int fallDistance, int fallInterval);
    // The effects played since the last call, in order.
    std::vector<SeId> played();
    // Steps until pred holds after a step; the number of steps, or -1 when
    // it did not hold within limit steps.
    template <typename Pred>
    int stepUntil(Pred pred, int limit = 2000) {
        for (int n = 1; n <= limit; ++n) {
            ctrl.step(0);
            if (pred()) {
                return n;
            }
        }
        return -1;
    }
    // Puts the falling piece at (column, halfRow) with these cells and colour 1.
    void placePiece(int column, int halfRow, std::initializer_list<int> cellIndices, int state = 1);
    // A one-cell piece at offset (0, -2) that turns to (1, -1) with +1 and to
    // (-1, -1) with -1 (rotation indices 1, 2 and 6).
    void placePieceFromOutside(int column, int halfRow);
    // Only the rotation cells that piece uses.
    void useOneCellRotations();

    test::HeadlessKit* kit = nullptr;
    int savedSeHandles[kSeCount] = {};
    GameData* data = nullptr;
    Input* input = nullptr;
    QuorvelCtrl ctrl;
    LevelSpeed speed{};
};

}  // namespace boardtest
