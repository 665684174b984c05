// The game's own tables: the one source of the data files that the asset
// generator writes, and what the game uses in place of a data file that is
// missing or invalid. Speed records are in field order (lockDelay,
// clearDelay, spawnDelay, fallDistance, fallInterval); the files hold the
// last two the other way round.
#pragma once

#include "board/GameData.h"

extern const LevelSpeed kBuiltinSpeeds[kDifficulties][kSpeedRecords];
extern const RotationCell kBuiltinRotation[kRotationCells];
// The four rotation indices of each piece at spawn.
extern const int kBuiltinPieceCells[kPieces][4];
extern const int kBuiltinGradeScores[kGrades];
