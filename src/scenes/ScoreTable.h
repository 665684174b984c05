// The four rankings of the solo game (ten results each, best first), read
// from and written to one file per difficulty under "./Data".
#pragma once

#include "scenes/ScoreEntry.h"
#include "shell/Manifest.h"

constexpr int kRankingPlaces = 10;

class ScoreTable {
public:
    // Reads the four ranking files, difficulty 0 to 3.
    ScoreTable();

    // The place (0..9) a new result with this score would take in the
    // ranking of the difficulty, or -1. An equal score never passes an entry.
    int findRank(int score, int difficulty);
    // Stores a result at position of the ranking of the difficulty (the
    // entries from there down move one place, the last one is lost) and
    // saves the four files: each file whose bytes change is replaced whole,
    // the others are left alone. Mind the order: level comes before time
    // here, while the entry and the file line hold time before level.
    void insert(int position, int difficulty, int score, int level, int time, const char* name);
    // Whether the difficulty's file stood there but its ten lines could not
    // be read whole (unreadable, not a plain file, or longer than the game
    // reads before the tenth line end): its places hold what could be read,
    // and a save never replaces it.
    bool keepsFile(int difficulty) const;

    ScoreEntry entries[kDifficulties][kRankingPlaces];

private:
    // By difficulty: the file could not be read whole (keepsFile), and a
    // result stored since then that such a file therefore lacks.
    bool kept_[kDifficulties] = {};
    bool unsaved_[kDifficulties] = {};
};

// The ranking file of a difficulty (0 "EASY" .. 3 "DEATH").
const char* rankingFilePath(int difficulty);
