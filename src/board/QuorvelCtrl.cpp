/*
 * Runs one board's play as a cycle of Spawn, Falling, Landed, Locked and Collapse. advanceState
 * moves through the cycle, wraps after Collapse, and sets the wait that step spends before the
 * next state runs. reset must come before the first step, because it stores the input, drawing and
 * game-data pointers that the steps use; setSpeed supplies the delays and gravity. Most step paths
 * advance frameCount by one, but the top-out return does not.
 */
#include "board/QuorvelCtrl.h"

#include "shell/Input.h"
#include "shell/Sound.h"

namespace {
constexpr int kRotateMinusButtons = 0x50;  // Button1 or Button3
constexpr int kRotatePlusButtons = 0x20;   // Button2
// Ground moves and rotations that stepLanded allows before it locks the piece, whatever its lock
// counter.
constexpr int kMovesBeforeLock = 30;
}  // namespace

// Everything but the bursts, the row stack and the randomiser waits for
// reset and setSpeed; the rest starts at zero only so that nothing holds an
// undefined value before then.
QuorvelCtrl::QuorvelCtrl()
    : wait(0),
      flags(0),
      lockCounter(0),
      lineStack{},
      nextPiece(0),
      x(0),
      y(0),
      cells{},
      colour(0),
      state(0),
      speed{},
      graphics(nullptr),
      images(nullptr),
      input(nullptr),
      board{},
      frameCount(0),
      gameData(nullptr),
      gravityCounter(0),
      moveCount(0),
      garbageQueue{},
      lockedFlag(0),
      linesCleared(0) {}

void QuorvelCtrl::reset(Graphics* graphicsIn, int* imagesIn, Input* inputIn, GameData* gameDataIn) {
    graphics = graphicsIn;
    images = imagesIn;
    input = inputIn;
    gameData = gameDataIn;
    frameCount = 0;
    state = Spawn;
    lineStack.clear();
    linesCleared = 0;
    lockedFlag = 0;
    for (int& slot : garbageQueue) {
        slot = -1;
    }
    // The first piece is drawn here; stepSpawn draws each following one right after it spawns a
    // piece.
    nextPiece = randomPiece(10);
    flags = 0;
    wait = 0;
    x = 0;
    y = 0;
    colour = 0;
    for (int& cell : cells) {
        cell = 0;
    }
    board.clear();
    // Walls fill columns -1 and 13 from row -2 to 19, and rows -2 and 20 across columns 0 to 12,
    // leaving row -1 open inside them.
    for (int row = -2; row <= 19; ++row) {
        board.setRaw(-1, row, kWallValue);
        board.setRaw(13, row, kWallValue);
    }
    for (int column = 0; column <= 12; ++column) {
        board.setRaw(column, -2, kWallValue);
        board.setRaw(column, 20, kWallValue);
    }
}

void QuorvelCtrl::setSpeed(const LevelSpeed* record) { speed = *record; }

void QuorvelCtrl::advanceFrame() { frameCount += 1; }

int QuorvelCtrl::step(int player) {
    // While wait is non-zero the frame only counts it down; a spawnDelay of 3 gives three idle
    // frames before stepSpawn runs.
    if (wait != 0) {
        frameCount += 1;
        wait -= 1;
        return 0;
    }
    switch (state) {
        case Spawn:
            return stepSpawn(player);
        case Falling:
            return stepFalling(player);
        case Landed:
            return stepLanded(player);
        case Locked:
            return stepLocked();
        case Collapse:
            return stepCollapse();
        default:
            break;
    }
    frameCount += 1;
    return 0;
}

void QuorvelCtrl::gravityStep() {
    // Counts down once a call; at zero the piece falls speed.fallDistance rows and both counters
    // reload, so a fallInterval of 3 drops it on every fourth call.
    if (gravityCounter != 0) {
        gravityCounter -= 1;
        return;
    }
    move(0, speed.fallDistance);
    gravityCounter = speed.fallInterval;
    lockCounter = speed.lockDelay;
}

int QuorvelCtrl::stepSpawn(int player) {
    // Queued garbage rises one row per frame, and the spawn waits until the queue is empty.
    if (garbageQueue[0] != -1) {
        raiseGarbageRow(popGarbage());
        frameCount += 1;
        return 0;
    }
    int held = input->get(player, InputKind::Held);
    if ((held & kRotateMinusButtons) != 0) {
        spawn(-1);
        playSe(SeId::Spin);
    } else if ((held & kRotatePlusButtons) != 0) {
        spawn(+1);
        playSe(SeId::Spin);
    } else {
        spawn(0);
    }
    nextPiece = randomPiece(10);
    lockCounter = speed.lockDelay;
    gravityCounter = speed.fallInterval;
    moveCount = 0;
    // The state changes before the top-out test, so a piece spawned on the stack goes straight to
    // Landed, and a top-out leaves the state at Falling or Landed.
    advanceState(isLanded() == 1 ? 2 : 1);
    // On overlap, 1 is returned without gravity and without counting the frame.
    if (overlaps() == 1) {
        return 1;
    }
    gravityStep();
    frameCount += 1;
    return 0;
}

int QuorvelCtrl::stepFalling(int player) {
    // Reaching the ground switches to Landed, but this frame's gravity and input still run as in
    // Falling.
    if (isLanded() == 1) {
        advanceState(1);
    }
    gravityStep();
    int held = input->get(player, InputKind::Held);
    int repeat = input->get(player, InputKind::Repeat);
    int pressed = input->get(player, InputKind::Pressed);
    // Twenty rows span the whole well, so move stops on the stack; locking is left to Landed.
    if ((pressed & bit(InputBit::Up)) != 0) {
        move(0, 20);
    }
    if ((repeat & bit(InputBit::Left)) != 0) {
        move(-1, 0);
    }
    if ((repeat & bit(InputBit::Right)) != 0) {
        move(1, 0);
    }
    if ((held & bit(InputBit::Down)) != 0) {
        move(0, 1);
    }
    if ((pressed & kRotateMinusButtons) != 0) {
        rotate(-1);
        playSe(SeId::Spin);
    }
    if ((pressed & kRotatePlusButtons) != 0) {
        rotate(+1);
        playSe(SeId::Spin);
    }
    frameCount += 1;
    return 0;
}

int QuorvelCtrl::lockNow() {
    lockPiece();
    advanceState(1);
    frameCount += 1;
    return 0;
}

int QuorvelCtrl::stepLanded(int player) {
    // Locks when lockCounter has run out, after kMovesBeforeLock ground actions, or while Down is
    // held.
    if (lockCounter == 0) {
        return lockNow();
    }
    lockCounter -= 1;
    if (moveCount >= kMovesBeforeLock) {
        return lockNow();
    }
    int held = input->get(player, InputKind::Held);
    if ((held & bit(InputBit::Down)) != 0) {
        return lockNow();
    }
    int repeat = input->get(player, InputKind::Repeat);
    int pressed = input->get(player, InputKind::Pressed);
    if ((repeat & bit(InputBit::Left)) != 0) {
        move(-1, 0);
        moveCount += 1;
    }
    if ((repeat & bit(InputBit::Right)) != 0) {
        move(1, 0);
        moveCount += 1;
    }
    if ((pressed & kRotateMinusButtons) != 0) {
        rotate(-1);
        playSe(SeId::Spin);
        moveCount += 1;
    }
    if ((pressed & kRotatePlusButtons) != 0) {
        rotate(+1);
        playSe(SeId::Spin);
        moveCount += 1;
    }
    // A slide or rotation that leaves the piece unsupported sends it back to Falling after one
    // gravity step; moveCount is kept until the next spawn.
    if (isLanded() == 1) {
        frameCount += 1;
        return 0;
    }
    gravityStep();
    advanceState(-1);
    frameCount += 1;
    return 0;
}

int QuorvelCtrl::stepLocked() {
    playSe(SeId::Fix);
    flags |= kLockFlash;
    lockedFlag = 1;
    // Lines are checked after the piece is in the board; with none, the state skips Collapse.
    linesCleared = checkLines();
    if (linesCleared != 0) {
        advanceState(1);
        playSe(linesCleared == 4 ? SeId::EraseCombo : SeId::Erase);
    } else {
        advanceState(2);
    }
    frameCount += 1;
    return 0;
}

int QuorvelCtrl::stepCollapse() {
    playSe(SeId::Arrival);
    int rows = lineStack.size();
    for (int n = 0; n < rows; ++n) {
        int r = lineStack.pop();
        // Each cleared row takes everything above it, moved down one row, and row 0 is emptied;
        // row -1 is never moved down.
        for (int i = r; i >= 1; --i) {
            for (int c = 0; c <= 12; ++c) {
                board.setRaw(c, i, board.getRaw(c, i - 1));
            }
        }
        for (int c = 0; c <= 12; ++c) {
            board.setRaw(c, 0, 0);
        }
    }
    lineStack.clear();
    advanceState(1);
    frameCount += 1;
    return 0;
}

void QuorvelCtrl::advanceState(int delta) {
    // Locked plus 2 gives 5, which wraps to Spawn. Only entering Spawn or Collapse sets a wait, so
    // the other states run on the next step.
    state += delta;
    if (state > 4) {
        state = 0;
    }
    if (state == Spawn) {
        wait = speed.spawnDelay;
    } else if (state == Collapse) {
        wait = speed.clearDelay;
    }
}

void QuorvelCtrl::lockPiece() {
    // Writes by half-row, so each offset lands in its column's own row; set drops a cell whose
    // column lacks that half-row.
    for (int cell : cells) {
        const RotationCell& offset = gameData->rotation[cell];
        board.set(x + offset.dx, y + offset.dy, colour);
    }
}

int QuorvelCtrl::checkLines() {
    int found = 0;
    // Scans from the bottom row up over raw rows; a full row's colours go into a burst before the
    // row is emptied and pushed for stepCollapse.
    for (int r = 19; r >= 0; --r) {
        bool full = true;
        for (int c = 0; c <= 12 && full; ++c) {
            full = board.getRaw(c, r) != 0;
        }
        if (!full) {
            continue;
        }
        // A lock completes at most four rows (only the four cells of the
        // piece just locked can complete one); the guard only keeps the
        // burst table from being overrun.
        if (found < 4) {
            ParticleBurst& burst = bursts[found];
            burst.start();
            for (int c = 0; c <= 12; ++c) {
                burst.colour[c] = board.getRaw(c, r);
                // Burst pixels follow the row: row 19 gives y = 44 + 8 * 19 = 196, and column 12
                // gives x = 80.
                burst.x[c] = static_cast<float>(8 + 6 * c);
                burst.y[c] = static_cast<float>(44 + 8 * r);
            }
        }
        for (int c = 0; c <= 12; ++c) {
            board.setRaw(c, r, 0);
        }
        lineStack.push(r);
        found += 1;
    }
    return found;
}

void QuorvelCtrl::addGarbage(int rows, int garbageColour) {
    // Fills empty slots from the front and drops rows beyond them: 3 rows on a queue holding 6
    // colours fill two slots and lose one.
    for (int& slot : garbageQueue) {
        if (rows == 0) {
            break;
        }
        if (slot == -1) {
            slot = garbageColour;
            rows -= 1;
        }
    }
}

int QuorvelCtrl::popGarbage() {
    // stepSpawn calls this only when slot 0 holds a colour.
    int head = garbageQueue[0];
    for (int s = 0; s < 7; ++s) {
        garbageQueue[s] = garbageQueue[s + 1];
    }
    garbageQueue[7] = -1;
    return head;
}

void QuorvelCtrl::raiseGarbageRow(int garbageColour) {
    // Rows 0 to 18 take the row below, losing the old row 0; row 19 then takes garbageColour
    // wherever the copied row 18 is filled, keeping the old bottom row's holes.
    for (int i = 0; i <= 18; ++i) {
        for (int c = 0; c <= 12; ++c) {
            board.setRaw(c, i, board.getRaw(c, i + 1));
        }
    }
    for (int c = 0; c <= 12; ++c) {
        if (board.getRaw(c, 18) != 0) {
            board.setRaw(c, 19, garbageColour);
        }
    }
}
