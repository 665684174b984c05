// The fixed tables that shape play, read from the seven files under "./Data"
// each time a play scene is created.
#pragma once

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

constexpr int kDifficulties = 4;
constexpr int kSpeedRecords = 10;
constexpr int kRotationCells = 19;
constexpr int kPieces = 10;
constexpr int kGrades = 8;

class GameData {
public:
    GameData();

    LevelSpeed speeds[kDifficulties][kSpeedRecords];
    RotationCell rotation[kRotationCells];
    PieceDef pieces[kPieces];
    int gradeScores[kGrades];
};
