// The falling piece's movement, rotation and spawn.
#include "board/QuorvelCtrl.h"

namespace {
int companionOf(int column) { return (column & 1) == 0 ? +1 : -1; }

struct Kick {
    int kx;
    int ky;  // added to the parity sign p, when withParity
    bool withParity;
};

// In order: in place, one row down, one column left and right in the same
// row, the same one row lower, two rows down, and one row up last.
constexpr Kick kKicks[8] = {
    {0, 0, false}, {0, 2, false}, {-1, 0, true}, {+1, 0, true},
    {-1, 2, true}, {+1, 2, true}, {0, 4, false}, {0, -2, false},
};
}  // namespace

int QuorvelCtrl::randomPiece(int) { return randomizer.next(); }

int QuorvelCtrl::spawn(int dir) {
    colour = nextPiece + 1;
    const PieceDef& piece = gameData->pieces[nextPiece];
    x = piece.spawnX;
    y = piece.spawnY;
    for (int k = 0; k < 4; ++k) {
        cells[k] = piece.cells[k];
    }
    rotate(dir);
    // This draw is dropped: every spawn takes two values from the randomiser
    // and only the caller's second one becomes a piece. The piece order
    // depends on it.
    randomPiece(10);
    return 0;
}

bool QuorvelCtrl::fits(const int cellIndices[4], int mx, int my) const {
    for (int k = 0; k < 4; ++k) {
        const RotationCell& offset = gameData->rotation[cellIndices[k]];
        if (blocked(x + offset.dx + mx, y + offset.dy + my)) {
            return false;
        }
    }
    return true;
}

int QuorvelCtrl::move(int dx, int dy) {
    int count = 0;
    if (dx != 0) {
        int s = dx > 0 ? +1 : -1;
        int n = dx > 0 ? dx : -dx;
        int v = companionOf(x);
        // The retry flag belongs to the whole call, not to one step.
        bool retried = false;
        int i = 0;
        while (i < n) {
            if (fits(cells, s, v)) {
                x += s;
                y += v;
                v = companionOf(x);
                count += 1;
                i += 1;
            } else if (!retried) {
                v = -v;
                retried = true;
            } else {
                retried = false;
                i += 1;
            }
        }
        return count;
    }
    if (dy != 0) {
        int t = dy > 0 ? +1 : -1;
        int n = dy > 0 ? dy : -dy;
        for (int i = 0; i < n; ++i) {
            if (!fits(cells, 0, 2 * t)) {
                break;  // nothing moved, so every later repetition is blocked too
            }
            y += 2 * t;
            count += 1;
        }
    }
    return count;
}

int QuorvelCtrl::isLanded() {
    for (int cell : cells) {
        const RotationCell& offset = gameData->rotation[cell];
        if (blocked(x + offset.dx, y + offset.dy + 2)) {
            return 1;
        }
    }
    return 0;
}

int QuorvelCtrl::overlaps() {
    for (int cell : cells) {
        const RotationCell& offset = gameData->rotation[cell];
        if (blocked(x + offset.dx, y + offset.dy)) {
            return 1;
        }
    }
    return 0;
}

int QuorvelCtrl::paritySign(int column) {
    if (column == -256) {
        column = x;
    }
    return companionOf(column);
}

int QuorvelCtrl::rotate(int dir) {
    if (dir == 0) {
        return 0;
    }
    int targets[4];
    for (int k = 0; k < 4; ++k) {
        const RotationCell& cell = gameData->rotation[cells[k]];
        targets[k] = dir == -1 ? cell.nextMinus : cell.nextPlus;
    }
    int p = paritySign(-256);
    for (const Kick& kick : kKicks) {
        int ky = kick.withParity ? p + kick.ky : kick.ky;
        if (fits(targets, kick.kx, ky)) {
            for (int k = 0; k < 4; ++k) {
                cells[k] = targets[k];
            }
            x += kick.kx;
            y += ky;
            return 1;
        }
    }
    return 0;
}
