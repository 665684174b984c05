// One result of a solo game as the rankings keep it.
#pragma once

struct ScoreEntry {
    int score;
    // Play time in frames (60 a second).
    int time;
    int level;
    // At most three characters and a zero byte; blanks may stand anywhere.
    char name[4];
};
