// The four rankings of the solo game (ten results each, best first), read
// from and written to one file per difficulty under "./Data".
#pragma once

#include <string>

#include "scenes/ScoreEntry.h"
#include "shell/Manifest.h"

constexpr int kRankingPlaces = 10;

class ScoreTable {
public:
    // Reads the four ranking files, difficulty 0 to 3.
    ScoreTable();

    // Reads the difficulty's ranking file again, as the constructor reads
    // it: the player may have edited or restored it since. A fault already
    // said of that file is not said again.
    void reread(int difficulty);
    // The place (0..9) a new result with this score would take in the
    // ranking of the difficulty, or -1. An equal score never passes an entry.
    int findRank(int score, int difficulty);
    // Stores a result at position of the ranking of the difficulty (the
    // entries from there down move one place, the last one is lost) and
    // saves that difficulty's file alone, replacing it whole; the other
    // files are not touched. Mind the order: level comes before time here,
    // while the entry and the file line hold time before level.
    void insert(int position, int difficulty, int score, int level, int time, const char* name);

    ScoreEntry entries[kDifficulties][kRankingPlaces];

private:
    // By difficulty: the file stood there but its ten lines could not be read
    // whole at its last reading (unreadable, not a plain file, or longer
    // than the game reads before the tenth line end), so that its places hold
    // what could be read and a save never replaces it; and the line that
    // reading said about it ("" for none).
    bool notReadWhole_[kDifficulties] = {};
    std::string readFault_[kDifficulties];
};

// The ranking file of a difficulty (0 "EASY" .. 3 "DEATH").
const char* rankingFilePath(int difficulty);
