#include "board/BuiltinData.h"

// Field order: lockDelay, clearDelay, spawnDelay, fallDistance, fallInterval.
const LevelSpeed kBuiltinSpeeds[kDifficulties][kSpeedRecords] = {
    // EASY
    {{30, 40, 30, 1, 48}, {30, 40, 28, 1, 40}, {30, 38, 26, 1, 32}, {30, 36, 25, 1, 26}, {30, 34, 24, 1, 20},
     {30, 32, 23, 1, 16}, {30, 30, 22, 1, 12}, {30, 30, 21, 1, 9}, {30, 28, 20, 1, 6}, {30, 28, 20, 1, 4}},
    // NORMAL
    {{30, 40, 27, 1, 40}, {30, 36, 25, 1, 24}, {30, 32, 23, 1, 12}, {30, 28, 21, 1, 6}, {30, 24, 19, 1, 2},
     {30, 20, 17, 2, 0}, {28, 18, 15, 4, 0}, {26, 16, 14, 20, 0}, {24, 14, 12, 20, 0}, {22, 12, 10, 20, 0}},
    // MASTER
    {{30, 30, 20, 20, 0}, {28, 26, 18, 20, 0}, {26, 22, 16, 20, 0}, {24, 18, 14, 20, 0}, {22, 14, 12, 20, 0},
     {20, 12, 11, 20, 0}, {19, 10, 10, 20, 0}, {18, 8, 9, 20, 0}, {17, 6, 8, 20, 0}, {16, 6, 7, 20, 0}},
    // DEATH
    {{18, 12, 12, 20, 0}, {17, 10, 11, 20, 0}, {16, 8, 10, 20, 0}, {15, 7, 9, 20, 0}, {14, 6, 8, 20, 0},
     {13, 5, 7, 20, 0}, {12, 4, 6, 20, 0}, {11, 4, 6, 20, 0}, {10, 3, 5, 20, 0}, {9, 3, 5, 20, 0}},
};

// The 19 cells of a hexagon of radius 2 around the piece centre: the centre,
// then the inner ring and the outer ring, each clockwise on screen from the
// top. nextPlus turns a cell 60 degrees clockwise, nextMinus back.
const RotationCell kBuiltinRotation[kRotationCells] = {
    {0, 0, 0, 0},     {0, -2, 6, 2},    {1, -1, 1, 3},    {1, 1, 2, 4},     {0, 2, 3, 5},
    {-1, 1, 4, 6},    {-1, -1, 5, 1},   {0, -4, 17, 9},   {1, -3, 18, 10},  {2, -2, 7, 11},
    {2, 0, 8, 12},    {2, 2, 9, 13},    {1, 3, 10, 14},   {0, 4, 11, 15},   {-1, 3, 12, 16},
    {-2, 2, 13, 17},  {-2, 0, 14, 18},  {-2, -2, 15, 7},  {-1, -3, 16, 8},
};

// The ten one-sided four-cell pieces; each holds the centre (index 0).
const int kBuiltinPieceCells[kPieces][4] = {
    {0, 1, 2, 4}, {0, 1, 3, 4}, {0, 1, 2, 6}, {0, 1, 3, 5}, {0, 1, 3, 8},
    {0, 1, 5, 8}, {0, 1, 3, 18}, {0, 2, 5, 8}, {0, 3, 6, 12}, {0, 2, 5, 9},
};

const int kBuiltinGradeScores[kGrades] = {400, 1200, 2500, 4500, 7500, 12000, 18000, 26000};
