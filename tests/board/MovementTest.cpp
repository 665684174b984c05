#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <vector>

#include "BoardFixture.h"
#include "board/BuiltinData.h"

namespace {

using boardtest::BoardTest;
using boardtest::paintRows;

// A one-cell piece (all four cells at the centre) shows the zig-zag rule
// without any shape in the way.
struct SideCase {
    const char* what;
    int column, halfRow;            // the piece's centre
    std::vector<const char*> rows;  // rows 0..2 of the well
    int dx;
    int endColumn, endHalfRow, result;
};

// The move for test listings (the case's name is the test's name already).
void PrintTo(const SideCase& c, std::ostream* os) {
    *os << "dx " << c.dx << " from column " << c.column << ", half-row " << c.halfRow;
}

class Sideways : public BoardTest, public testing::WithParamInterface<SideCase> {};

TEST_P(Sideways, FollowsTheZigZagRule) {
    const SideCase& c = GetParam();
    placePiece(c.column, c.halfRow, {0, 0, 0, 0});
    int r = 0;
    for (const char* line : c.rows) {
        paintRows(ctrl, r++, {line});
    }
    EXPECT_EQ(ctrl.move(c.dx, 0), c.result);
    EXPECT_EQ(ctrl.x, c.endColumn);
    EXPECT_EQ(ctrl.y, c.endHalfRow);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, Sideways,
    testing::Values(
        // Even column 6, row 1 (half-row 2): right goes half a row down into
        // row 1 of column 7; left likewise into column 5.
        SideCase{"even right", 6, 2, {".............", ".............", "............."}, 1, 7, 3, 1},
        SideCase{"even left", 6, 2, {".............", ".............", "............."}, -1, 5, 3, 1},
        // Row 1 of column 7 taken: the retry climbs into row 0.
        SideCase{"even climbs", 6, 2, {".............", ".......#.....", "............."}, 1, 7, 1, 1},
        // Odd column 7, row 1 (half-row 3): right goes half a row up into row
        // 1 of column 8; with that taken the retry passes one row lower.
        SideCase{"odd right", 7, 3, {".............", ".............", "............."}, 1, 8, 2, 1},
        SideCase{"odd drops", 7, 3, {".............", "........#....", "............."}, 1, 8, 4, 1},
        SideCase{"odd drops left", 7, 3, {".............", "......#......", "............."}, -1, 6, 4, 1},
        SideCase{"both taken", 6, 2, {".......#.....", ".......#.....", "............."}, 1, 6, 2, 0},
        SideCase{"left wall", 0, 2, {".............", ".............", "............."}, -1, 0, 2, 0},
        SideCase{"right wall", 12, 2, {".............", ".............", "............."}, 1, 12, 2, 0}),
    [](const testing::TestParamInfo<SideCase>& param) {
        std::string name = param.param.what;
        for (char& ch : name) {
            if (ch == ' ')
                ch = '_';
        }
        return name;
    });

// The retry flag belongs to the whole call. From column 0, row 0, three
// steps right: the first is blocked in row 0 of column 1 and climbs into row
// -1 with a retry, which leaves the flag set; the second is blocked in row -1
// of column 2 and given up without a retry; the third retries into row 0 of
// column 2. Two steps of three (a retry per step would make three).
TEST_F(BoardTest, TheRetryFlagSpansTheWholeCall) {
    placePiece(0, 0, {0, 0, 0, 0});
    paintRows(ctrl, -1, {"..#..........", ".#..........."});
    EXPECT_EQ(ctrl.move(3, 0), 2);
    EXPECT_EQ(ctrl.x, 2);
    EXPECT_EQ(ctrl.y, 0);
}

TEST_F(BoardTest, HardDropStopsOnTheFloorOrOnAStack) {
    // Cells 0, 1, 4 and 13: a column of four, centre second from the top.
    data->rotation[13] = RotationCell{0, 4, 13, 13};
    data->rotation[1] = RotationCell{0, -2, 1, 1};
    data->rotation[4] = RotationCell{0, 2, 4, 4};
    placePiece(6, 2, {1, 0, 4, 13});  // rows 0 to 3
    EXPECT_EQ(ctrl.move(0, 20), 16);  // lowest cell from row 3 to row 19
    EXPECT_EQ(ctrl.y, 34);
    EXPECT_EQ(ctrl.move(0, 20), 0);
    EXPECT_EQ(ctrl.isLanded(), 1);

    placePiece(6, 2, {1, 0, 4, 13});
    paintRows(ctrl, 10, {"......#......"});
    EXPECT_EQ(ctrl.move(0, 20), 6);  // lowest cell comes to rest in row 9
    EXPECT_EQ(ctrl.y, 14);
    EXPECT_EQ(ctrl.isLanded(), 1);
    EXPECT_EQ(ctrl.overlaps(), 0);

    EXPECT_EQ(ctrl.move(0, 0), 0);
    EXPECT_EQ(ctrl.rotate(0), 0);
    EXPECT_EQ(ctrl.y, 14);
}

// The kicks in order: in place, one row down, left and right in the same
// row, left and right one row lower, two rows down, one row up. A one-cell
// piece whose cell turns from (0, -2) to (1, -1) tries exactly one position
// per kick; blocking the positions of the earlier kicks shows which comes
// next.
struct Kick {
    int cellColumn, cellRow;  // where the turned cell lands with this kick
    int centreColumn, centreHalfRow;
};

void checkKickOrder(BoardTest& t, QuorvelCtrl& ctrl, int column, int halfRow,
                    const std::vector<Kick>& kicks) {
    for (size_t n = 0; n <= kicks.size(); ++n) {
        t.placePieceFromOutside(column, halfRow);
        for (size_t j = 0; j < n; ++j) {
            ctrl.board.setRaw(kicks[j].cellColumn, kicks[j].cellRow, 3);
        }
        int turned = ctrl.rotate(+1);
        if (n == kicks.size()) {
            EXPECT_EQ(turned, 0) << "all kicks blocked";
            EXPECT_EQ(ctrl.x, column);
            EXPECT_EQ(ctrl.y, halfRow);
            EXPECT_EQ(ctrl.cells[0], 1);
        } else {
            EXPECT_EQ(turned, 1) << "kick " << n + 1;
            EXPECT_EQ(ctrl.x, kicks[n].centreColumn) << "kick " << n + 1;
            EXPECT_EQ(ctrl.y, kicks[n].centreHalfRow) << "kick " << n + 1;
            EXPECT_EQ(ctrl.cells[0], 2);
        }
        for (size_t j = 0; j < n; ++j) {
            ctrl.board.setRaw(kicks[j].cellColumn, kicks[j].cellRow, 0);
        }
    }
}

}  // namespace

namespace boardtest {
// Defined here for the kick test: a one-cell piece at offset (0, -2).
void BoardTest::useOneCellRotations() {
    data->rotation[1] = RotationCell{0, -2, 6, 2};
    data->rotation[2] = RotationCell{1, -1, 1, 3};
    data->rotation[6] = RotationCell{-1, -1, 5, 1};
}
void BoardTest::placePieceFromOutside(int column, int halfRow) {
    useOneCellRotations();
    placePiece(column, halfRow, {1, 1, 1, 1});
}
}  // namespace boardtest

namespace {

TEST_F(BoardTest, RotationTriesTheEightKicksInOrderFromAnEvenColumn) {
    // Centre in column 6, row 10 (half-row 20): p = +1.
    checkKickOrder(*this, ctrl, 6, 20,
                   {{7, 9, 6, 20},
                    {7, 10, 6, 22},
                    {6, 10, 5, 21},
                    {8, 10, 7, 21},
                    {6, 11, 5, 23},
                    {8, 11, 7, 23},
                    {7, 11, 6, 24},
                    {7, 8, 6, 18}});
}

TEST_F(BoardTest, RotationTriesTheEightKicksInOrderFromAnOddColumn) {
    // Centre in column 7, row 10 (half-row 21): p = -1.
    checkKickOrder(*this, ctrl, 7, 21,
                   {{8, 10, 7, 21},
                    {8, 11, 7, 23},
                    {7, 9, 6, 20},
                    {9, 9, 8, 20},
                    {7, 10, 6, 22},
                    {9, 10, 8, 22},
                    {8, 12, 7, 25},
                    {8, 9, 7, 19}});
}

TEST_F(BoardTest, RotationMinusOneTakesTheOtherSuccessor) {
    placePieceFromOutside(6, 20);
    EXPECT_EQ(ctrl.rotate(-1), 1);
    EXPECT_EQ(ctrl.cells[0], 6);
    EXPECT_EQ(ctrl.x, 6);
    EXPECT_EQ(ctrl.y, 20);
}

// With the built-in tables, no sideways step, step down or rotation from any
// placement whose cells lie in the play area (columns 0..12, rows -1..19)
// puts a cell outside it, whatever the stack around it. Beyond the walls'
// ends the storage holds free cells (row 20 of columns -1 and 13, columns -2
// and 14, row 21), so a kick could in principle slip a piece round a floor
// corner. For each kick, every earlier kick that can be blocked at all is
// blocked by a stack cell; the rotation then must still land in the play
// area. This covers more placements than play can reach.
struct KickOffset {
    int kx;
    int ky;  // with parity: added to p
    bool parity;
};
constexpr KickOffset kKickTable[8] = {{0, 0, false}, {0, 2, false}, {-1, 0, true}, {1, 0, true},
                                      {-1, 2, true}, {1, 2, true},  {0, 4, false}, {0, -2, false}};

bool inPlayArea(int column, int halfRow) {
    int row = WellGrid::rowOf(column, halfRow);
    return column >= 0 && column <= 12 && row >= -1 && row <= 19;
}

class Containment : public BoardTest {
protected:
    using Cells = std::vector<std::pair<int, int>>;
    Cells cellsOf(const int indices[4], int cx, int cy) const {
        Cells out;
        for (int k = 0; k < 4; ++k) {
            const RotationCell& r = data->rotation[indices[k]];
            out.push_back({cx + r.dx, cy + r.dy});
        }
        return out;
    }
    bool allInPlay(const Cells& cs) const {
        for (auto& [c, h] : cs) {
            if (!inPlayArea(c, h))
                return false;
        }
        return true;
    }
    std::string describe(int piece, const int cells[4], int cx, int cy, const char* action) const {
        std::ostringstream out;
        out << "piece " << piece << " cells {" << cells[0] << "," << cells[1] << "," << cells[2] << ","
            << cells[3] << "} centre (" << cx << "," << cy << ") " << action << " -> centre (" << ctrl.x
            << "," << ctrl.y << ")";
        return out.str();
    }
};

TEST_F(Containment, NoMoveOrRotationLeavesThePlayAreaWithTheBuiltinTables) {
    for (int i = 0; i < kRotationCells; ++i) {
        data->rotation[i] = kBuiltinRotation[i];
    }
    const WellGrid empty = ctrl.board;
    std::vector<std::string> escapes;
    for (int piece = 0; piece < kPieces; ++piece) {
        // Every orientation the rotations reach.
        std::set<std::vector<int>> orientations;
        std::vector<std::vector<int>> todo{{kBuiltinPieceCells[piece][0], kBuiltinPieceCells[piece][1],
                                            kBuiltinPieceCells[piece][2], kBuiltinPieceCells[piece][3]}};
        while (!todo.empty()) {
            std::vector<int> o = todo.back();
            todo.pop_back();
            if (!orientations.insert(o).second)
                continue;
            std::vector<int> minus, plus;
            for (int idx : o) {
                minus.push_back(data->rotation[idx].nextMinus);
                plus.push_back(data->rotation[idx].nextPlus);
            }
            todo.push_back(minus);
            todo.push_back(plus);
        }
        for (const std::vector<int>& o : orientations) {
            const int cells[4] = {o[0], o[1], o[2], o[3]};
            for (int cx = -4; cx <= 16; ++cx) {
                for (int cy = -8; cy <= 48; ++cy) {
                    if (!WellGrid::hasCell(cx, cy) || !allInPlay(cellsOf(cells, cx, cy)))
                        continue;
                    Cells here = cellsOf(cells, cx, cy);
                    auto start = [&]() {
                        ctrl.board = empty;
                        placePiece(cx, cy, {cells[0], cells[1], cells[2], cells[3]});
                    };
                    auto check = [&](const char* action) {
                        if (!allInPlay(cellsOf(ctrl.cells, ctrl.x, ctrl.y))) {
                            escapes.push_back(describe(piece, cells, cx, cy, action));
                        }
                    };
                    // Steps down and sideways, in an empty well and with the
                    // regular companion blocked so that the retry is taken.
                    start();
                    ctrl.move(0, 1);
                    check("down");
                    for (int s : {-1, 1}) {
                        start();
                        ctrl.move(s, 0);
                        check(s < 0 ? "left" : "right");
                        int v = (cx & 1) == 0 ? 1 : -1;
                        start();
                        for (auto& [c, h] : cellsOf(cells, cx + s, cy + v)) {
                            bool ownCell = false;
                            for (auto& own : here)
                                ownCell = ownCell || own == std::make_pair(c, h);
                            if (!ownCell && inPlayArea(c, h)) {
                                ctrl.board.setRaw(c, WellGrid::rowOf(c, h), 3);
                                break;
                            }
                        }
                        ctrl.move(s, 0);
                        check(s < 0 ? "left with retry" : "right with retry");
                    }
                    // Rotations: aim at each kick in turn.
                    for (int dir : {-1, 1}) {
                        int targets[4];
                        for (int k = 0; k < 4; ++k) {
                            const RotationCell& r = data->rotation[cells[k]];
                            targets[k] = dir == -1 ? r.nextMinus : r.nextPlus;
                        }
                        int p = (cx & 1) == 0 ? 1 : -1;
                        for (int aim = 0; aim < 8; ++aim) {
                            start();
                            auto kickCells = [&](int n) {
                                const KickOffset& kk = kKickTable[n];
                                return cellsOf(targets, cx + kk.kx, cy + (kk.parity ? p + kk.ky : kk.ky));
                            };
                            Cells aimed = kickCells(aim);
                            bool possible = true;
                            for (int j = 0; j < aim && possible; ++j) {
                                bool blocked = false;
                                for (auto& [c, h] : kickCells(j)) {
                                    blocked = blocked || ctrl.board.get(c, h) != 0;
                                }
                                for (auto& [c, h] : kickCells(j)) {
                                    if (blocked)
                                        break;
                                    bool mustStayFree = false;
                                    for (auto& own : here)
                                        mustStayFree |= own == std::make_pair(c, h);
                                    for (auto& a : aimed)
                                        mustStayFree |= a == std::make_pair(c, h);
                                    if (!mustStayFree && inPlayArea(c, h)) {
                                        ctrl.board.setRaw(c, WellGrid::rowOf(c, h), 3);
                                        blocked = true;
                                    }
                                }
                                possible = blocked;
                            }
                            if (!possible)
                                continue;
                            ctrl.rotate(dir);
                            check(dir < 0 ? "rotate -1" : "rotate +1");
                        }
                    }
                }
            }
        }
    }
    EXPECT_TRUE(escapes.empty()) << escapes.size() << " escapes, the first: " << escapes.front();
}

}  // namespace
