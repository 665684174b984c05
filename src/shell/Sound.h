// The program-wide tables of sound effects and music, and the operations
// that play them. At most one music plays at a time.
#pragma once

enum class SeId : int {
    Arrival = 0,
    Cursor = 1,
    Decide = 2,
    EraseCombo = 3,
    Erase = 4,
    Fix = 5,
    Quorvel = 6,
    LevelUp = 7,
    Spin = 8,
    ShutOut = 9,
    HiScore = 10,
};

enum class BgmId : int {
    None = -1,
    Title = 0,
    ModeSelect = 1,
    SoloPlay = 2,
    GameOver = 3,
    MultiPlay = 5,
    Clear = 6,
    Score = 7,
    HiScore = 8,
    SoloOver200 = 9,
    SoloOver400 = 10,
    SoloOver600 = 11,
    SoloOver800 = 12,
    SoloOver900 = 13,
};

constexpr int kSeCount = 11;
constexpr int kBgmCount = 14;

extern int seHandles[kSeCount];
extern int bgmHandles[kBgmCount];
// The music last selected; negative: none.
extern int currentBgm;

void loadSounds();
void playSe(int index);
void playBgm(int index);

inline void playSe(SeId id) { playSe(static_cast<int>(id)); }
inline void playBgm(BgmId id) { playBgm(static_cast<int>(id)); }
