// The fixed tables that shape play, read from the seven files under "./Data"
// each time a play scene is created.
#pragma once

#include "shell/Manifest.h"

struct LevelSpeed {
    int lockDelay;
    int clearDelay;
    int spawnDelay;
    int fallDistance;
    int fallInterval;
};

struct RotationCell {
    int dx;
    int dy;
    int nextMinus;
    int nextPlus;
};

struct PieceDef {
    int spawnX;
    int spawnY;
    int cells[4];
    int id;
};

constexpr int kSpeedRecords = 10;
constexpr int kRotationCells = 19;
constexpr int kPieces = 10;
constexpr int kGrades = 8;

class GameData {
public:
    // Reads the rotation, piece and grade files and the four speed files
    // (shell/Manifest.h names them), in that order, each a stream of integers
    // separated by white space. A file that is missing, ends early, holds
    // something other than an integer where one is needed, or holds values
    // the board cannot use gives one line on stderr (and in the kit log)
    // naming the file and the record, and that file's table is taken from
    // the built-in tables instead.
    GameData();

    LevelSpeed speeds[kDifficulties][kSpeedRecords];
    RotationCell rotation[kRotationCells];
    PieceDef pieces[kPieces];
    int gradeScores[kGrades];
};
