// One player's board: the well, the falling piece, the piece sequence, the
// current speed, the garbage queue and four row-clearing effects. The owner
// calls step once per frame of play; each call runs one frame of a five-state
// machine and returns 1 on the frame of top-out.
#pragma once

#include "board/BoardPos.h"
#include "board/GameData.h"
#include "board/LineStack.h"
#include "board/ParticleBurst.h"
#include "board/PieceRandomizer.h"
#include "board/WellGrid.h"

class Graphics;
class Input;

class QuorvelCtrl {
public:
    enum State : int { Spawn = 0, Falling = 1, Landed = 2, Locked = 3, Collapse = 4 };
    // The bit of flags that the lock sets and drawBoard clears once it has
    // drawn the lock flash.
    static constexpr int kLockFlash = 1;

    QuorvelCtrl();

    // Board drawing. drawFrame draws only the frame, and with withPanel the
    // panel and the next piece, at the given alpha. drawBoard draws a board
    // in play and changes the controller as it goes: it clears the lock
    // flash bit, counts the live bursts down and moves their particles, and
    // leaves the Graphics blend mode additive.
    virtual void drawFrame(const BoardPos* pos, int alpha, bool withPanel);
    virtual void drawBoard(const BoardPos* pos);

    // ---- Life cycle and the step machine ----
    void reset(Graphics* graphicsIn, int* imagesIn, Input* inputIn, GameData* gameDataIn);
    void setSpeed(const LevelSpeed* record);
    int step(int player);
    void advanceFrame();
    void addGarbage(int rows, int garbageColour);

    void advanceState(int delta);
    void lockPiece();
    int checkLines();
    int popGarbage();
    void raiseGarbageRow(int garbageColour);

    // ---- Movement, rotation and spawn ----
    // The argument is ignored.
    int randomPiece(int);
    int spawn(int dir);
    int move(int dx, int dy);
    int isLanded();
    int overlaps();
    // -256 stands for the centre column x.
    int paritySign(int column);
    int rotate(int dir);

    ParticleBurst bursts[4];
    int wait;
    // Only the kLockFlash bit is used.
    int flags;
    int lockCounter;
    LineStack lineStack;
    int nextPiece;
    int x;
    int y;
    int cells[4];
    int colour;
    int state;
    PieceRandomizer randomizer;
    LevelSpeed speed;
    Graphics* graphics;
    int* images;
    Input* input;
    WellGrid board;
    int frameCount;
    GameData* gameData;
    int gravityCounter;
    int moveCount;
    // Colours of garbage rows waiting to rise; -1 = empty. The filled slots
    // always form a prefix.
    int garbageQueue[8];
    int lockedFlag;
    int linesCleared;

private:
    // Whether a tested position is occupied in the well.
    bool blocked(int column, int halfRow) const { return board.get(column, halfRow) != 0; }
    // Whether all four cells, with the given offsets moved by (mx, my), are free.
    bool fits(const int cellIndices[4], int mx, int my) const;
    void gravityStep();
    int lockNow();
    int stepSpawn(int player);
    int stepFalling(int player);
    int stepLanded(int player);
    int stepLocked();
    int stepCollapse();
};
