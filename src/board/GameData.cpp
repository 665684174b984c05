// Placeholder until the data files are read: the built-in tables.
#include "board/GameData.h"

#include "board/BuiltinData.h"

GameData::GameData() : speeds{}, rotation{}, pieces{}, gradeScores{} {
    for (int d = 0; d < kDifficulties; ++d) {
        for (int k = 0; k < kSpeedRecords; ++k) {
            speeds[d][k] = kBuiltinSpeeds[d][k];
        }
    }
    for (int i = 0; i < kRotationCells; ++i) {
        rotation[i] = kBuiltinRotation[i];
    }
    for (int i = 0; i < kPieces; ++i) {
        pieces[i] = PieceDef{6, 2, {kBuiltinPieceCells[i][0], kBuiltinPieceCells[i][1], kBuiltinPieceCells[i][2],
                                    kBuiltinPieceCells[i][3]}, i};
    }
    for (int g = 0; g < kGrades; ++g) {
        gradeScores[g] = kBuiltinGradeScores[g];
    }
}
