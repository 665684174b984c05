#include "board/BuiltinData.h"

// Field order: lockDelay, clearDelay, spawnDelay, fallDistance, fallInterval.
const LevelSpeed kBuiltinSpeeds[kDifficulties][kSpeedRecords] = {
    // EASY: one row at a time, from a slow fall to a brisk one; only the first
    // three hundreds are played, the rest keep the climb gentle.
    {{30, 40, 30, 1, 40},
     {30, 38, 28, 1, 30},
     {30, 36, 26, 1, 22},
     {30, 34, 25, 1, 16},
     {30, 32, 24, 1, 12},
     {30, 30, 23, 1, 9},
     {30, 30, 22, 1, 6},
     {30, 28, 21, 1, 4},
     {30, 28, 20, 1, 3},
     {30, 26, 20, 1, 2}},
    // NORMAL: a steady climb to instant drop at level 700, then shorter waits.
    {{30, 40, 27, 1, 30},
     {30, 36, 25, 1, 16},
     {30, 32, 23, 1, 8},
     {30, 28, 21, 1, 4},
     {30, 24, 19, 1, 1},
     {30, 20, 17, 2, 0},
     {28, 18, 15, 5, 0},
     {26, 16, 14, 20, 0},
     {24, 14, 12, 20, 0},
     {22, 12, 10, 20, 0}},
    // MASTER: fast from the first piece, instant drop from level 300.
    {{30, 30, 20, 1, 1},
     {30, 26, 18, 1, 0},
     {28, 22, 16, 3, 0},
     {26, 18, 14, 20, 0},
     {24, 14, 12, 20, 0},
     {22, 12, 11, 20, 0},
     {20, 10, 10, 20, 0},
     {19, 8, 9, 20, 0},
     {18, 6, 8, 20, 0},
     {17, 6, 7, 20, 0}},
    // DEATH: instant drop throughout, the lock delay shrinking every hundred.
    {{18, 12, 12, 20, 0},
     {17, 10, 11, 20, 0},
     {16, 8, 10, 20, 0},
     {15, 7, 9, 20, 0},
     {14, 6, 8, 20, 0},
     {13, 5, 7, 20, 0},
     {12, 4, 6, 20, 0},
     {11, 4, 6, 20, 0},
     {10, 3, 5, 20, 0},
     {9, 3, 5, 20, 0}},
};

// The 19 cells of a hexagon of radius 2 around the piece centre: the centre,
// then the inner ring and the outer ring, each clockwise on screen from the
// top. nextPlus turns a cell 60 degrees clockwise, nextMinus back.
const RotationCell kBuiltinRotation[kRotationCells] = {
    {0, 0, 0, 0},    {0, -2, 6, 2},   {1, -1, 1, 3},   {1, 1, 2, 4},    {0, 2, 3, 5},
    {-1, 1, 4, 6},   {-1, -1, 5, 1},  {0, -4, 17, 9},  {1, -3, 18, 10}, {2, -2, 7, 11},
    {2, 0, 8, 12},   {2, 2, 9, 13},   {1, 3, 10, 14},  {0, 4, 11, 15},  {-1, 3, 12, 16},
    {-2, 2, 13, 17}, {-2, 0, 14, 18}, {-2, -2, 15, 7}, {-1, -3, 16, 8},
};

// The ten one-sided four-cell pieces; each holds the centre (index 0).
const int kBuiltinPieceCells[kPieces][4] = {
    {0, 1, 2, 4}, {0, 1, 3, 4},  {0, 1, 2, 6}, {0, 1, 3, 5},  {0, 1, 3, 8},
    {0, 1, 5, 8}, {0, 1, 3, 18}, {0, 2, 5, 8}, {0, 3, 6, 12}, {0, 2, 5, 9},
};

// Scores at which each grade is left for the next. The last one is out of
// reach on purpose: "SS" is the top grade and is never left.
const int kBuiltinGradeScores[kGrades] = {1000, 3000, 6000, 10000, 16000, 25000, 40000, 999999};
