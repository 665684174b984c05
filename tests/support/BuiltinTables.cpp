/*
 * Tells whether a loaded GameData still holds the built-in table that belongs to one data file.
 * The file name picks the table: rotation, piece, grade or one difficulty's speed table. Each
 * table is then compared, field by field or element by element, with its built-in counterpart.
 */
#include "support/BuiltinTables.h"

#include <algorithm>
#include <iterator>

#include "board/BuiltinData.h"
#include "shell/Manifest.h"

namespace test {

namespace {

// Compares all five timing fields of each of the kSpeedRecords records; the first difference
// returns false.
bool sameSpeeds(const LevelSpeed (&a)[kSpeedRecords], const LevelSpeed (&b)[kSpeedRecords]) {
    for (int k = 0; k < kSpeedRecords; ++k) {
        if (a[k].lockDelay != b[k].lockDelay || a[k].clearDelay != b[k].clearDelay ||
            a[k].spawnDelay != b[k].spawnDelay || a[k].fallDistance != b[k].fallDistance ||
            a[k].fallInterval != b[k].fallInterval) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool tablesAreBuiltin(const GameData& data, const std::string& file) {
    if (file == kRotationFile) {
        for (int i = 0; i < kRotationCells; ++i) {
            const RotationCell& a = data.rotation[i];
            const RotationCell& b = kBuiltinRotation[i];
            // Rotation cells are plain structs, so each of their four fields is compared by hand
            // instead of with std::equal.
            if (a.dx != b.dx || a.dy != b.dy || a.nextMinus != b.nextMinus || a.nextPlus != b.nextPlus) {
                return false;
            }
        }
        return true;
    }
    if (file == kPieceFile) {
        for (int i = 0; i < kPieces; ++i) {
            // Each piece's cells array is compared element by element against the built-in row of
            // the same index.
            if (!std::equal(std::begin(data.pieces[i].cells), std::end(data.pieces[i].cells),
                            kBuiltinPieceCells[i])) {
                return false;
            }
        }
        return true;
    }
    if (file == kGradeFile) {
        return std::equal(std::begin(data.gradeScores), std::end(data.gradeScores), kBuiltinGradeScores);
    }
    // The speed files are found by difficulty, and the matching index d picks both the loaded
    // table and the built-in one.
    for (int d = 0; d < kDifficulties; ++d) {
        if (file == kSpeedFiles[d]) {
            return sameSpeeds(data.speeds[d], kBuiltinSpeeds[d]);
        }
    }
    // A name that matches no data file gives false.
    return false;
}

}  // namespace test
