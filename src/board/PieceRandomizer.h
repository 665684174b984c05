// The source of piece numbers. Each draw hits one of ten entries; an entry
// deals its piece when its hit count reaches its limit (7 for piece 0, 8 for
// piece 2, 9 for the others) and starts counting again. The counts start at
// 6 and are never reset, so they carry over from game to game. The piece
// order depends on this rule and on the C runtime generator (kit::rand).
#pragma once

struct RandomizerEntry {
    int id;
    int count;
};

class PieceRandomizer {
public:
    PieceRandomizer();

    int next();

    RandomizerEntry entries[10];
    int last;
};
