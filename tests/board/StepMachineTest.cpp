#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "BoardFixture.h"
#include "kit/base/CRand.h"
#include "support/headless/Headless.h"

namespace {

using boardtest::BoardTest;
using boardtest::paintRows;
using boardtest::pictureOf;

constexpr int kUp = 0x01, kDown = 0x02;
constexpr int kButton1 = 0x10, kButton2 = 0x20, kButton3 = 0x40;

// Frame numbers count the calls of step from the reset, starting at 1.
class StepMachine : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        allPiecesAre({0, 0, 0, 0});  // one cell at the centre: column 6, row 1
    }
    // Runs frames until the state becomes `to` coming from another state;
    // the frame number (since the reset) or -1.
    int frameOfEntering(int to, int limit = 500) {
        int before = ctrl.state;
        for (int n = 0; n < limit; ++n) {
            ctrl.step(0);
            ++frame;
            if (ctrl.state == to && before != to) {
                return frame;
            }
            before = ctrl.state;
        }
        return -1;
    }
    int frameOfLeaving(int from, int limit = 500) {
        int before = ctrl.state;
        for (int n = 0; n < limit; ++n) {
            ctrl.step(0);
            ++frame;
            if (before == from && ctrl.state != from) {
                return frame;
            }
            before = ctrl.state;
        }
        return -1;
    }
    int frame = 0;
};

struct Delays {
    int lockDelay, clearDelay, spawnDelay;
    bool clearsRow;
};

void PrintTo(const Delays& d, std::ostream* os) {
    *os << "lock " << d.lockDelay << ", clear " << d.clearDelay << ", spawn " << d.spawnDelay
        << (d.clearsRow ? ", a row cleared" : ", no row");
}

class LockTiming : public StepMachine, public testing::WithParamInterface<Delays> {};

// A piece that falls at once (20 cells a frame, every frame) reaches the
// floor on its spawn frame 1, switches to landed on frame 2, and locks on
// its (L + 1)-th landed frame, G = 3 + L. Without rows the next piece spawns
// on G + 2 + S; with rows they close up on G + 2 + C and the next piece
// spawns on G + 3 + C + S.
TEST_P(LockTiming, FollowsTheDelays) {
    const Delays& d = GetParam();
    useSpeed(d.lockDelay, d.clearDelay, d.spawnDelay, 20, 0);
    if (d.clearsRow) {
        paintRows(ctrl, 19, {"######.######"});
    }
    EXPECT_EQ(frameOfEntering(QuorvelCtrl::Landed), 2);
    const int G = frameOfEntering(QuorvelCtrl::Locked);
    EXPECT_EQ(G, 3 + d.lockDelay);
    EXPECT_EQ(ctrl.lockedFlag, 0) << "set by the locked state, on the frame after the lock";
    played();
    ctrl.step(0);
    ++frame;
    EXPECT_EQ(ctrl.lockedFlag, 1);
    EXPECT_EQ(ctrl.linesCleared, d.clearsRow ? 1 : 0);
    EXPECT_EQ(played(),
              d.clearsRow ? (std::vector<SeId>{SeId::Fix, SeId::Erase}) : std::vector<SeId>{SeId::Fix});
    if (d.clearsRow) {
        EXPECT_EQ(ctrl.state, QuorvelCtrl::Collapse);
        EXPECT_EQ(frameOfLeaving(QuorvelCtrl::Collapse), G + 2 + d.clearDelay);
        EXPECT_EQ(played(), std::vector<SeId>{SeId::Arrival})
            << "the collapse frame, and nothing while waiting";
        EXPECT_EQ(frameOfLeaving(QuorvelCtrl::Spawn), G + 3 + d.clearDelay + d.spawnDelay);
    } else {
        EXPECT_EQ(ctrl.state, QuorvelCtrl::Spawn);
        EXPECT_EQ(frameOfLeaving(QuorvelCtrl::Spawn), G + 2 + d.spawnDelay);
    }
    EXPECT_EQ(ctrl.frameCount, frame) << "every frame but a top-out is counted";
}

INSTANTIATE_TEST_SUITE_P(Delays, LockTiming,
                         testing::Values(Delays{0, 0, 0, false}, Delays{0, 0, 0, true},
                                         Delays{3, 5, 4, false}, Delays{3, 5, 4, true}, Delays{1, 7, 0, true},
                                         Delays{12, 0, 9, true}));

struct Gravity {
    int fallInterval, fallDistance;
    int frames;
    int halfRow;  // of the centre after that many frames
};

void PrintTo(const Gravity& g, std::ostream* os) {
    *os << "interval " << g.fallInterval << ", distance " << g.fallDistance << ", " << g.frames << " frames";
}

class GravityTiming : public StepMachine, public testing::WithParamInterface<Gravity> {};

// The gravity counter runs on the spawn frame: the first fall comes on the
// spawn frame when the interval is 0, else I frames after it, then one
// every I + 1 frames. Distance 0 never moves the piece.
TEST_P(GravityTiming, FallsOnTime) {
    const Gravity& g = GetParam();
    useSpeed(100, 0, 0, g.fallDistance, g.fallInterval);
    for (int n = 0; n < g.frames; ++n) {
        ctrl.step(0);
    }
    EXPECT_EQ(ctrl.y, g.halfRow);
}

INSTANTIATE_TEST_SUITE_P(Gravity, GravityTiming,
                         testing::Values(Gravity{0, 1, 1, 4}, Gravity{0, 1, 5, 12}, Gravity{3, 1, 3, 2},
                                         Gravity{3, 1, 4, 4}, Gravity{3, 1, 7, 4}, Gravity{3, 1, 8, 6},
                                         Gravity{2, 3, 3, 8}, Gravity{0, 0, 60, 2}, Gravity{0, 20, 1, 38}));

TEST_F(StepMachine, ThirtyLandedInputsLockOnTheNextLandedFrame) {
    useSpeed(100, 0, 0, 20, 0);
    EXPECT_EQ(frameOfEntering(QuorvelCtrl::Landed), 2);
    played();
    keys(0, kButton1);  // a rotation press on every frame: 30 inputs on frames 3 to 32
    EXPECT_EQ(frameOfEntering(QuorvelCtrl::Locked), 33);
    EXPECT_EQ(ctrl.moveCount, 30);
    EXPECT_EQ(played(), std::vector<SeId>(30, SeId::Spin)) << "no input is read on the frame that locks";
}

TEST_F(StepMachine, SoftDropMovesACellAFrameAndLocksOnTheFirstLandedFrame) {
    useSpeed(100, 0, 0, 0, 0);  // gravity never moves the piece
    ctrl.step(0);
    frame = 1;
    keys(kDown);
    // Frames 2 to 19 bring the cell from row 1 to row 19; frame 20 lands.
    EXPECT_EQ(frameOfEntering(QuorvelCtrl::Landed), 20);
    EXPECT_EQ(ctrl.y, 38);
    EXPECT_EQ(frameOfEntering(QuorvelCtrl::Locked), 21);
}

TEST_F(StepMachine, HardDropLandsOnTheNextFrame) {
    useSpeed(100, 0, 0, 1, 50);
    ctrl.step(0);
    keys(0, kUp);
    ctrl.step(0);
    EXPECT_EQ(ctrl.y, 38);
    EXPECT_EQ(ctrl.state, QuorvelCtrl::Falling);
    keys(0);
    ctrl.step(0);
    EXPECT_EQ(ctrl.state, QuorvelCtrl::Landed);
}

// A piece whose cell spawns in row 0 of column 6, where a cell is locked,
// tops out unless a held rotation button turns it clear before the test.
struct PreRotation {
    int held;
    int result;
    int cell;    // the rotation index of the cell afterwards
    int column;  // where that cell stands
    std::vector<const char*> rows = {".............", "......#......"};  // rows -1 and on
};

// The buttons held and how many rows are filled in.
void PrintTo(const PreRotation& p, std::ostream* os) {
    const struct {
        int bit;
        const char* name;
    } kButtons[] = {{kButton1, "Button1"}, {kButton2, "Button2"}, {kButton3, "Button3"}};
    const char* separator = "";
    for (const auto& button : kButtons) {
        if ((p.held & button.bit) != 0) {
            *os << separator << button.name;
            separator = "+";
        }
    }
    if (p.held == 0) {
        *os << "no button";
    }
    *os << ", " << p.rows.size() << " rows";
}

class SpawnRotation : public StepMachine, public testing::WithParamInterface<PreRotation> {};

TEST_P(SpawnRotation, TurnsTheNewPieceBeforeTheTopOutTest) {
    const PreRotation& p = GetParam();
    useOneCellRotations();
    allPiecesAre({1, 1, 1, 1});
    int r = -1;
    for (const char* line : p.rows) {
        paintRows(ctrl, r++, {line});
    }
    int countBefore = ctrl.frameCount;
    keys(p.held);
    EXPECT_EQ(ctrl.step(0), p.result);
    EXPECT_EQ(played(), p.held != 0 ? std::vector<SeId>{SeId::Spin} : std::vector<SeId>{})
        << "the spin sounds whether or not the piece turned";
    EXPECT_EQ(ctrl.cells[0], p.cell);
    EXPECT_EQ(ctrl.x + data->rotation[p.cell].dx, p.column);
    EXPECT_EQ(ctrl.frameCount, countBefore + (p.result == 1 ? 0 : 1));
    EXPECT_TRUE(ctrl.state == QuorvelCtrl::Falling || ctrl.state == QuorvelCtrl::Landed);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, SpawnRotation,
    testing::Values(
        PreRotation{0, 1, 1, 6},                    // tops out
        PreRotation{kButton2, 0, 2, 7},             // turns right
        PreRotation{kButton1, 0, 6, 5},             // turns left
        PreRotation{kButton3, 0, 6, 5},             // turns left
        PreRotation{kButton1 | kButton2, 0, 6, 5},  // left wins
        // Every kick of the right turn blocked: a top-out.
        PreRotation{
            kButton2, 1, 1, 6, {".......#.....", "......##.....", "......###....", "......###...."}}));

// One draw at reset, then two per spawn, of which only the second becomes
// the next piece; nothing else draws while no row is cleared.
TEST_F(StepMachine, EverySpawnDrawsTwiceAndKeepsTheSecond) {
    for (unsigned seed : {5u, 1234u}) {
        useSpeed(0, 0, 0, 20, 0);
        QuorvelCtrl fresh;
        fresh.setSpeed(&speed);
        kit::srand(seed);
        fresh.reset(nullptr, nullptr, input, data);
        int firstNext = fresh.nextPiece;
        std::vector<int> spawned, nexts;
        while (spawned.size() < 6) {
            int before = fresh.state;
            fresh.step(0);
            if (before == QuorvelCtrl::Spawn && fresh.state != QuorvelCtrl::Spawn) {
                spawned.push_back(fresh.colour - 1);
                nexts.push_back(fresh.nextPiece);
            }
        }
        int afterGame = kit::rand();

        kit::srand(seed);
        PieceRandomizer reference;
        std::vector<int> deals;
        for (int n = 0; n < 13; ++n) {
            deals.push_back(reference.next());
        }
        EXPECT_EQ(kit::rand(), afterGame) << "seed " << seed << ": draws taken";
        EXPECT_EQ(firstNext, deals[0]);
        for (int k = 0; k < 6; ++k) {
            EXPECT_EQ(spawned[k], deals[2 * k]) << "seed " << seed << ", spawn " << k;
            EXPECT_EQ(nexts[k], deals[2 * k + 2]) << "seed " << seed << ", spawn " << k;
        }
    }
}

// A lock that completes rows 19 and 17 (not 18) with a three-cell column:
// two bursts of 52 draws each on the locked frame, bottom row first; after
// the collapse row 19 holds the old row 18 and row 18 the old row 16.
TEST_F(StepMachine, RowsNineteenAndSeventeenCloseUpAroundEighteen) {
    useOneCellRotations();
    data->rotation[4] = RotationCell{0, 2, 4, 4};
    allPiecesAre({1, 0, 4, 4});  // column 6, rows 0 to 2
    useSpeed(0, 2, 1, 1, 50);
    paintRows(ctrl, -1, {"5............"});
    paintRows(ctrl, 15,
              {
                  "a............",
                  "3...........3",
                  "######.######",
                  ".22222.222222",
                  "777777.777777",
              });
    ctrl.step(0);  // spawn
    int colour = ctrl.colour;
    keys(0, kUp);
    ctrl.step(0);  // hard drop
    keys(0);
    ctrl.step(0);  // landed
    ctrl.step(0);  // locks: lock delay 0
    ASSERT_EQ(ctrl.state, QuorvelCtrl::Locked);
    kit::srand(99);
    std::vector<int> values;
    for (int n = 0; n < 105; ++n) {
        values.push_back(kit::rand());
    }
    kit::srand(99);
    ctrl.step(0);  // the locked state finds the rows
    EXPECT_EQ(kit::rand(), values[104]) << "two starts take 104 values";
    EXPECT_EQ(ctrl.linesCleared, 2);
    EXPECT_EQ(ctrl.bursts[0].y[0], 44.0f + 8 * 19);
    EXPECT_EQ(ctrl.bursts[1].y[0], 44.0f + 8 * 17);
    EXPECT_EQ(ctrl.bursts[0].colour[6], colour);
    EXPECT_EQ(ctrl.bursts[1].colour[0], 1);
    EXPECT_EQ(ctrl.bursts[1].x[12], 8.0f + 6 * 12);
    EXPECT_EQ(ctrl.bursts[0].vx[0], static_cast<float>(values[0] % 5 - 2)) << "row 19's burst starts first";
    EXPECT_EQ(ctrl.bursts[1].vx[0], static_cast<float>(values[52] % 5 - 2));
    EXPECT_EQ(ctrl.bursts[2].remaining, 0);
    ctrl.step(0);
    ctrl.step(0);  // clear delay 2
    EXPECT_EQ(ctrl.state, QuorvelCtrl::Collapse);
    ctrl.step(0);  // collapse
    std::string pieceRow = ".22222.222222";
    pieceRow[6] = std::string(".123456789a")[colour];
    EXPECT_EQ(pictureOf(ctrl, -1, 19),
              (std::vector<std::string>{
                  "5............",  // the hidden row stays
                  ".............", ".............", ".............", ".............", ".............",
                  ".............", ".............", ".............", ".............", ".............",
                  ".............", ".............", ".............", ".............", ".............",
                  ".............", ".............", "a............", "3...........3", pieceRow,
              }));
}

TEST_F(StepMachine, FourRowsPlayTheComboSound) {
    useOneCellRotations();
    data->rotation[4] = RotationCell{0, 2, 4, 4};
    data->rotation[13] = RotationCell{0, 4, 13, 13};
    allPiecesAre({1, 0, 4, 13});  // column 6, rows 0 to 3
    useSpeed(0, 0, 0, 20, 0);
    paintRows(ctrl, 16, {"aaaaaa.aaaaaa", "aaaaaa.aaaaaa", "aaaaaa.aaaaaa", "aaaaaa.aaaaaa"});
    ASSERT_EQ(frameOfEntering(QuorvelCtrl::Locked), 3);
    played();
    ctrl.step(0);
    EXPECT_EQ(ctrl.linesCleared, 4);
    EXPECT_EQ(played(), (std::vector<SeId>{SeId::Fix, SeId::EraseCombo}));
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(ctrl.bursts[k].y[3], 44.0f + 8 * (19 - k)) << "burst " << k;
    }
}

// A garbage row copies the bottom row's pattern in its own colour and lifts
// everything but the hidden row; queued rows rise one a frame at state 0,
// before the piece spawns, and never during a wait.
TEST_F(StepMachine, GarbageRowsRiseBeforeTheNextSpawn) {
    useSpeed(0, 0, 3, 20, 0);
    paintRows(ctrl, -1, {"....4........"});
    paintRows(ctrl, 0, {"1............"});
    paintRows(ctrl, 18, {"..3..........", "1.2.1.....1.."});
    ctrl.addGarbage(2, 9);
    ctrl.step(0);
    EXPECT_EQ(pictureOf(ctrl, -1, 0), (std::vector<std::string>{"....4........", "............."}));
    EXPECT_EQ(pictureOf(ctrl, 17, 19),
              (std::vector<std::string>{"..3..........", "1.2.1.....1..", "9.9.9.....9.."}));
    EXPECT_EQ(ctrl.state, QuorvelCtrl::Spawn) << "no piece spawns on a frame that raises a row";
    ctrl.step(0);
    EXPECT_EQ(pictureOf(ctrl, 16, 19),
              (std::vector<std::string>{"..3..........", "1.2.1.....1..", "9.9.9.....9..", "9.9.9.....9.."}));
    ctrl.step(0);
    EXPECT_EQ(ctrl.state, QuorvelCtrl::Falling);

    // Rows queued while the piece falls or during the spawn wait rise at the
    // next state 0 only.
    ctrl.addGarbage(1, 8);
    ASSERT_EQ(frameOfEntering(QuorvelCtrl::Spawn), frame);
    ctrl.addGarbage(1, 7);
    for (int n = 0; n < 3; ++n) {
        ctrl.step(0);
        EXPECT_EQ(ctrl.garbageQueue[0], 8) << "wait frame " << n + 1;
    }
    ctrl.step(0);
    EXPECT_EQ(ctrl.garbageQueue[0], 7);
    EXPECT_EQ(ctrl.board.getRaw(0, 19), 8);
}

TEST_F(StepMachine, AnEmptyBottomRowGivesAnEmptyGarbageRow) {
    paintRows(ctrl, 17, {"..3..........", ".............", "............."});
    ctrl.addGarbage(1, 9);
    ctrl.step(0);
    EXPECT_EQ(pictureOf(ctrl, 16, 19),
              (std::vector<std::string>{"..3..........", ".............", ".............", "............."}));
}

TEST_F(StepMachine, TheGarbageQueueHoldsEightRows) {
    ctrl.addGarbage(6, 1);
    ctrl.addGarbage(3, 2);
    EXPECT_EQ(std::vector<int>(ctrl.garbageQueue, ctrl.garbageQueue + 8),
              (std::vector<int>{1, 1, 1, 1, 1, 1, 2, 2}));
    EXPECT_EQ(ctrl.popGarbage(), 1);
    EXPECT_EQ(ctrl.garbageQueue[7], -1);
    ctrl.addGarbage(5, 3);
    EXPECT_EQ(std::vector<int>(ctrl.garbageQueue, ctrl.garbageQueue + 8),
              (std::vector<int>{1, 1, 1, 1, 1, 2, 2, 3}));
}

// A locked cell in the hidden row survives collapses and garbage, and a new
// piece that overlaps it tops out.
TEST_F(StepMachine, TheHiddenRowStaysAndTopsOut) {
    data->rotation[7] = RotationCell{0, -4, 7, 7};  // row -1 at spawn
    allPiecesAre({7, 7, 7, 7});
    useSpeed(30, 0, 0, 1, 30);
    paintRows(ctrl, -1, {"......#......"});
    int countBefore = ctrl.frameCount;
    EXPECT_EQ(ctrl.step(0), 1);
    EXPECT_EQ(ctrl.frameCount, countBefore);
}

// A fixed seed and a scripted input give the same game every run. The keys
// go the whole road: the headless keyboard, Input's update (held, pressed
// and repeat words), the step. The tables are the test's own, so that tuning
// the game's data does not change the recorded result.
std::uint64_t playScriptedGame(QuorvelCtrl& ctrl, GameData* data, int* frames, int* cleared) {
    kit::headless::releaseAllKeys();
    keyboardState = KeyboardState{};
    Input keyboard;
    Input* input = &keyboard;
    static const RotationCell kRotation[19] = {
        {0, 0, 0, 0},    {0, -2, 6, 2},   {1, -1, 1, 3},   {1, 1, 2, 4},    {0, 2, 3, 5},
        {-1, 1, 4, 6},   {-1, -1, 5, 1},  {0, -4, 17, 9},  {1, -3, 18, 10}, {2, -2, 7, 11},
        {2, 0, 8, 12},   {2, 2, 9, 13},   {1, 3, 10, 14},  {0, 4, 11, 15},  {-1, 3, 12, 16},
        {-2, 2, 13, 17}, {-2, 0, 14, 18}, {-2, -2, 15, 7}, {-1, -3, 16, 8},
    };
    static const int kPieceCells[10][4] = {
        {0, 1, 2, 4}, {0, 1, 3, 4},  {0, 1, 2, 6}, {0, 1, 3, 5},  {0, 1, 3, 8},
        {0, 1, 5, 8}, {0, 1, 3, 18}, {0, 2, 5, 8}, {0, 3, 6, 12}, {0, 2, 5, 9},
    };
    for (int i = 0; i < 19; ++i)
        data->rotation[i] = kRotation[i];
    for (int p = 0; p < 10; ++p) {
        for (int k = 0; k < 4; ++k)
            data->pieces[p].cells[k] = kPieceCells[p][k];
    }
    LevelSpeed speed{20, 10, 6, 1, 3};
    kit::srand(20261214);
    ctrl.reset(nullptr, nullptr, input, data);
    ctrl.setSpeed(&speed);
    // A stack with one or two holes per row, so that the pieces clear rows.
    paintRows(ctrl, 12,
              {"3333333333...", "44444444444..", "55555555555..", "6666666666...", "77777777777..",
               "8888888888...", "99999999999..", "1111111111..."});
    std::uint64_t hash = 1469598103934665603ull;
    auto mix = [&hash](int v) {
        hash ^= static_cast<std::uint32_t>(v);
        hash *= 1099511628211ull;
    };
    int n = 0;
    int lines = 0;
    for (; n < 20000; ++n) {
        kit::headless::setKey(kit::KeyCode::Down, n % 97 > 80);
        kit::headless::setKey(kit::KeyCode::Up, n % 41 == 0);           // tapped
        kit::headless::setKey(kit::KeyCode::Z, n % 13 == 0);            // tapped
        kit::headless::setKey(kit::KeyCode::X, n % 17 == 0);            // tapped
        kit::headless::setKey(kit::KeyCode::Left, (n / 23) % 4 == 0);   // held for a while
        kit::headless::setKey(kit::KeyCode::Right, (n / 19) % 3 != 1);  // held for a while
        input->update();
        if (n % 400 == 399) {
            ctrl.addGarbage(1 + n % 3, 1 + n % 10);
        }
        if (ctrl.step(0) == 1) {
            break;
        }
        if (ctrl.lockedFlag == 1) {
            ctrl.lockedFlag = 0;
            lines += ctrl.linesCleared;
            ctrl.linesCleared = 0;
            mix(n);
        }
    }
    for (const auto& column : ctrl.board.storage) {
        for (int cell : column)
            mix(cell);
    }
    mix(ctrl.frameCount);
    mix(ctrl.nextPiece);
    mix(lines);
    for (const ParticleBurst& b : ctrl.bursts) {
        for (int i = 0; i < kParticles; ++i)
            mix(b.frameDiv[i]);
    }
    *frames = n;
    *cleared = lines;
    kit::headless::releaseAllKeys();
    return hash;
}

// The scripted game as this build plays it. A change of either value means
// the game plays differently. After a change that is meant to alter play,
// print the values to record here with this command (one line):
//   LUMBARA_PRINT_REPLAY=1 build/tests/board_tests
//       --gtest_filter=StepMachine.AFixedSeedAndScriptReplayTheSameGame
constexpr int kRecordedFrames = 770;
constexpr std::uint64_t kRecordedHash = 306548249208934755u;

TEST_F(StepMachine, AFixedSeedAndScriptReplayTheSameGame) {
    int frames1 = 0, frames2 = 0, lines1 = 0, lines2 = 0;
    QuorvelCtrl first, second;
    std::uint64_t a = playScriptedGame(first, data, &frames1, &lines1);
    std::uint64_t b = playScriptedGame(second, data, &frames2, &lines2);
    EXPECT_EQ(lines1, lines2);
    EXPECT_EQ(lines1, 3) << "rows cleared, so particle draws are part of the replay";
    EXPECT_EQ(a, b);
    EXPECT_EQ(frames1, frames2);
    EXPECT_EQ(pictureOf(first, -1, 19), pictureOf(second, -1, 19));
    if (std::getenv("LUMBARA_PRINT_REPLAY") != nullptr) {
        std::printf("kRecordedFrames = %d;\nkRecordedHash = %lluu;\n", frames1,
                    static_cast<unsigned long long>(a));
    }
    EXPECT_EQ(frames1, kRecordedFrames);
    EXPECT_EQ(a, kRecordedHash);
}

}  // namespace
