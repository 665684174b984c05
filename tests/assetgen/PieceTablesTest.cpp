// The rotation table and the ten pieces: the shapes the whole game is built
// on. A fault here makes pieces change shape, vanish into walls or read
// outside the well.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "board/BuiltinData.h"

namespace {

using Cells = std::array<int, 4>;
using Offsets = std::vector<std::pair<int, int>>;

// Tests the low bit rather than using % 2, which gives -1 for negative odd values; offsets and
// positions here go below zero.
bool odd(int v) { return (v & 1) != 0; }

// Copies the four rotation-table indices of a piece's spawn cells out of kBuiltinPieceCells, in
// table order.
Cells spawnCells(int piece) {
    return {kBuiltinPieceCells[piece][0], kBuiltinPieceCells[piece][1], kBuiltinPieceCells[piece][2],
            kBuiltinPieceCells[piece][3]};
}

// Moves every cell index one step round the table. A negative dir takes nextMinus; zero or
// positive takes nextPlus.
Cells turned(const Cells& cells, int dir) {
    Cells out{};
    for (int k = 0; k < 4; ++k) {
        const RotationCell& r = kBuiltinRotation[cells[k]];
        out[k] = dir < 0 ? r.nextMinus : r.nextPlus;
    }
    return out;
}

// Looks up each index's (dx, dy) and keeps the cells' order, so o[k] belongs to cells[k].
Offsets offsets(const Cells& cells) {
    Offsets o;
    for (int i : cells) {
        o.emplace_back(kBuiltinRotation[i].dx, kBuiltinRotation[i].dy);
    }
    return o;
}

// The shape with its first cell (in sorted order) moved to the origin; a
// move by such an offset keeps every cell on the lattice.
Offsets normalised(Offsets o) {
    std::sort(o.begin(), o.end());
    const auto base = o.front();
    for (auto& p : o) {
        p.first -= base.first;
        p.second -= base.second;
    }
    return o;
}

// Takes the lexicographically smallest normalised offset list over the spawn orientation and five
// further +1 turns. Two pieces that are turns of one another get the same value. Only turns are
// tried, never reflections, so mirror images stay distinct.
Offsets canonical(const Cells& cells) {
    Offsets best = normalised(offsets(cells));
    Cells c = cells;
    for (int t = 0; t < 5; ++t) {
        c = turned(c, +1);
        best = std::min(best, normalised(offsets(c)));
    }
    return best;
}

// Neighbours on this lattice are in the same column two half-rows apart, or in the next column one
// half-row apart. For example (0,0) touches (0,2) and (1,-1), but not (2,0).
bool touching(std::pair<int, int> a, std::pair<int, int> b) {
    const int dx = std::abs(a.first - b.first);
    const int dy = std::abs(a.second - b.second);
    return (dx == 0 && dy == 2) || (dx == 1 && dy == 1);
}

// The well's storage and its fixed cells, by column and half-row.
int rowOf(int column, int halfRow) { return (halfRow - (odd(column) ? 1 : 0)) / 2; }

// On lattice points the column and half-row have the same parity, so rowOf divides an even number
// exactly. For example, column 3, half-row 7 gives row 3. Storage covers columns -2 to 14 and rows
// -2 to 21.
bool inStorage(int column, int halfRow) {
    const int row = rowOf(column, halfRow);
    return column >= -2 && column <= 14 && row >= -2 && row <= 21;
}

// Walls stand at columns -1 and 13 for rows -2 to 19. The ceiling (row -2) and the floor (row 20)
// span columns 0 to 12.
bool isBarrier(int column, int halfRow) {
    const int row = rowOf(column, halfRow);
    const bool wall = (column == -1 || column == 13) && row >= -2 && row <= 19;
    const bool ceilingOrFloor = (row == -2 || row == 20) && column >= 0 && column <= 12;
    return wall || ceilingOrFloor;
}

// Play area is the cells between the walls and above the floor, with row -1 just under the
// ceiling.
bool inPlayArea(int column, int halfRow) {
    const int row = rowOf(column, halfRow);
    return column >= 0 && column <= 12 && row >= -1 && row <= 19;
}

}  // namespace

TEST(RotationTable, IndicesParityAndTurnsAreConsistent) {
    for (int i = 0; i < kRotationCells; ++i) {
        const RotationCell& r = kBuiltinRotation[i];
        SCOPED_TRACE(i);
        ASSERT_GE(r.nextMinus, 0);
        ASSERT_LT(r.nextMinus, kRotationCells);
        ASSERT_GE(r.nextPlus, 0);
        ASSERT_LT(r.nextPlus, kRotationCells);
        EXPECT_EQ(odd(r.dx), odd(r.dy)) << "dx and dy must be both even or both odd";
        // Together with the next check, this makes nextPlus and nextMinus exact inverses of each
        // other.
        EXPECT_EQ(kBuiltinRotation[r.nextPlus].nextMinus, i) << "-1 must undo +1";
        EXPECT_EQ(kBuiltinRotation[r.nextMinus].nextPlus, i) << "+1 must undo -1";
        int j = i;
        for (int t = 0; t < 6; ++t) {
            j = kBuiltinRotation[j].nextPlus;
        }
        EXPECT_EQ(j, i) << "six turns must come back";
    }
    // Collecting every image in a set: if no two cells turn onto one, the set has one entry per
    // cell.
    for (bool plus : {false, true}) {
        std::set<int> images;
        for (const RotationCell& r : kBuiltinRotation) {
            images.insert(plus ? r.nextPlus : r.nextMinus);
        }
        EXPECT_EQ(images.size(), static_cast<size_t>(kRotationCells)) << "a turn must be a bijection";
    }
}

TEST(RotationTable, HoldsTheHexagonOfRadiusTwoAndTurnsItClockwiseOnScreen) {
    std::set<std::pair<int, int>> seen;
    for (const RotationCell& r : kBuiltinRotation) {
        // Hex distance on this lattice: vertical steps of 2 half-rows,
        // diagonal steps of one column and one half-row.
        const int distance = std::abs(r.dx) + std::max(0, (std::abs(r.dy) - std::abs(r.dx)) / 2);
        // Worked example: dx=1, dy=3 gives 1 + (3-1)/2 = 2, so it is on the ring of radius two.
        EXPECT_LE(distance, 2) << r.dx << "," << r.dy;
        EXPECT_TRUE(seen.insert({r.dx, r.dy}).second) << "duplicate cell " << r.dx << "," << r.dy;
    }
    // Index 0 must be the centre. The piece test below relies on this to find the cell that turns
    // in place.
    EXPECT_EQ(kBuiltinRotation[0].dx, 0);
    EXPECT_EQ(kBuiltinRotation[0].dy, 0);
    // Screen geometry of a regular flat-topped lattice: a column is 3/4 of a
    // cell across, a half-row sqrt(3)/4 down. +1 turns 60 degrees clockwise
    // on screen (y grows downward).
    const double kX = 0.75, kY = std::sqrt(3.0) / 4.0;
    const double c = 0.5, s = std::sqrt(3.0) / 2.0;
    for (int i = 0; i < kRotationCells; ++i) {
        const RotationCell& r = kBuiltinRotation[i];
        const double x = r.dx * kX, y = r.dy * kY;
        // Standard rotation by +60 degrees. Because screen y grows downward, this turns clockwise
        // as seen on screen.
        const double tx = x * c - y * s, ty = x * s + y * c;
        const RotationCell& n = kBuiltinRotation[r.nextPlus];
        EXPECT_NEAR(n.dx * kX, tx, 1e-9) << "cell " << i;
        EXPECT_NEAR(n.dy * kY, ty, 1e-9) << "cell " << i;
    }
}

TEST(Pieces, AreTheTenOneSidedFourCellShapesEachHoldingTheCentre) {
    std::set<Offsets> shapes;
    for (int n = 0; n < kPieces; ++n) {
        SCOPED_TRACE(n);
        const Cells cells = spawnCells(n);
        EXPECT_NE(std::find(cells.begin(), cells.end(), 0), cells.end()) << "the centre turns in place";
        const Offsets o = offsets(cells);
        EXPECT_EQ((std::set<std::pair<int, int>>(o.begin(), o.end()).size()), 4u) << "four distinct cells";
        // Connected: grow from the first cell through touching cells.
        std::vector<bool> reached(4, false);
        reached[0] = true;
        // Four passes are enough, since any two of four cells are at most three touching steps
        // apart.
        for (int pass = 0; pass < 4; ++pass) {
            for (int a = 0; a < 4; ++a) {
                for (int b = 0; b < 4; ++b) {
                    if (reached[a] && touching(o[a], o[b])) {
                        reached[b] = true;
                    }
                }
            }
        }
        EXPECT_EQ(std::count(reached.begin(), reached.end(), true), 4) << "cells must touch";
        // A repeat of a canonical form means this piece is a turned copy of an earlier one.
        EXPECT_TRUE(shapes.insert(canonical(cells)).second)
            << "same shape as an earlier piece under rotation";
    }
}

TEST(Pieces, SpawnInsideThePlayArea) {
    for (int n = 0; n < kPieces; ++n) {
        for (int i : spawnCells(n)) {
            const RotationCell& r = kBuiltinRotation[i];
            // The spawn origin is column 6, half-row 2 (row 1). Both are even, so adding any
            // offset, whose parts share parity, stays on the lattice.
            EXPECT_TRUE(inPlayArea(6 + r.dx, 2 + r.dy)) << "piece " << n << " cell " << i;
        }
    }
}

// The kicks reach past the storage's spare column and row. What keeps the
// engine safe: any test that touches a position outside the storage also
// touches a wall, the ceiling or the floor, so it is blocked however the
// outside position is answered.
TEST(Pieces, EveryTestOutsideTheStorageAlsoMeetsABarrier) {
    // Counts positions where every cell of the turned piece lies in the play area, meaning the
    // piece could really be standing there.
    int placements = 0;
    for (int n = 0; n < kPieces; ++n) {
        Cells cells = spawnCells(n);
        for (int orientation = 0; orientation < 6; ++orientation, cells = turned(cells, +1)) {
            // The sweep runs past the storage on every side, so no fitting position is missed.
            for (int x = -4; x <= 16; ++x) {
                for (int y = -12; y <= 48; ++y) {
                    // Skips origins off the lattice, where the column and half-row parity differ.
                    if (odd(x) != odd(y)) {
                        continue;
                    }
                    bool placed = true;
                    for (int i : cells) {
                        placed = placed && inPlayArea(x + kBuiltinRotation[i].dx, y + kBuiltinRotation[i].dy);
                    }
                    if (!placed) {
                        continue;
                    }
                    ++placements;
                    // For one candidate move, checks that if any cell would land outside the
                    // storage, at least one cell hits a barrier, so the move fails anyway.
                    auto check = [&](const Cells& shape, int ox, int oy, const char* what) {
                        bool outside = false, barrier = false;
                        for (int i : shape) {
                            const int c = x + ox + kBuiltinRotation[i].dx;
                            const int h = y + oy + kBuiltinRotation[i].dy;
                            outside = outside || !inStorage(c, h);
                            barrier = barrier || isBarrier(c, h);
                        }
                        EXPECT_TRUE(!outside || barrier)
                            << what << ": piece " << n << " turned " << orientation << " at " << x << "," << y
                            << " offset " << ox << "," << oy;
                    };
                    // A sideways step changes the column's parity. From an odd column it first
                    // tries a half-row up, from an even one a half-row down, and then the other
                    // way as the retry.
                    const int v = odd(x) ? -1 : 1;
                    for (int s : {-1, 1}) {
                        check(cells, s, v, "sideways step");
                        check(cells, s, -v, "sideways retry");
                    }
                    check(cells, 0, 2, "step down");
                    check(cells, 0, -2, "step up");
                    const int p = odd(x) ? -1 : 1;
                    // The eight rotation kicks tried for each turn direction: in place, down one
                    // row, the four diagonal shifts with their parity-dependent half-row, down two
                    // rows, and up one row.
                    const int kicks[8][2] = {{0, 0},      {0, 2},     {-1, p}, {1, p},
                                             {-1, p + 2}, {1, p + 2}, {0, 4},  {0, -2}};
                    for (int dir : {-1, 1}) {
                        const Cells target = turned(cells, dir);
                        for (const auto& k : kicks) {
                            check(target, k[0], k[1], "rotation kick");
                        }
                    }
                }
            }
        }
    }
    // The lower bound of 10 pieces times 6 orientations times 100 guards against a sweep that
    // quietly places almost nothing.
    EXPECT_GT(placements, 10 * 6 * 100) << "the sweep must cover the whole well";
}
