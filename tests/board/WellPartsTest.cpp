#include <gtest/gtest.h>

#include <vector>

#include "BoardFixture.h"
#include "board/LineStack.h"
#include "board/ParticleBurst.h"
#include "board/PieceRandomizer.h"
#include "board/WellGrid.h"
#include "kit/base/CRand.h"

namespace {

using boardtest::BoardTest;

class EmptyWell : public BoardTest {};

// The walls, ceiling and floor of a reset well, and the free cells around
// them, read by (column, row).
TEST_F(EmptyWell, HasItsWallsAndFreeOuterCells) {
    const WellGrid& g = ctrl.board;
    struct Cell {
        int column, row, value;
    };
    const Cell cells[] = {
        {-1, -2, 11}, {-1, 0, 11},  {-1, 19, 11}, {13, -2, 11}, {13, 19, 11}, {0, -2, 11}, {12, -2, 11},
        {0, 20, 11},  {12, 20, 11}, {6, -1, 0},   {0, 19, 0},   {12, 0, 0},   {-1, 20, 0}, {13, 20, 0},
        {-2, 5, 0},   {14, -2, 0},  {14, 21, 0},  {6, 21, 0},   {-1, 21, 0},
    };
    for (const Cell& c : cells) {
        EXPECT_EQ(g.getRaw(c.column, c.row), c.value) << "column " << c.column << ", row " << c.row;
    }
}

TEST_F(EmptyWell, GetReadsByHalfRowAndSetWritesOnlyExistingCells) {
    WellGrid& g = ctrl.board;
    g.setRaw(1, 1, 7);
    EXPECT_EQ(g.get(1, 3), 7);    // row 1 of an odd column is half-row 3
    EXPECT_EQ(g.get(1, 2), 0);    // odd column 1 has no cell at an even half-row
    EXPECT_EQ(g.get(-1, 1), 11);  // column -1 is odd: half-row 1 is the wall's row 0
    g.set(4, 7, 5);               // even column 4 has no half-row 7: nothing written
    for (int row = -2; row <= 21; ++row) {
        EXPECT_EQ(g.getRaw(4, row), row == -2 || row == 20 ? 11 : 0) << row;
    }
    g.set(4, 8, 5);
    EXPECT_EQ(g.getRaw(4, 4), 5);
}

// Positions beyond the storage are never read; they count as blocked.
TEST_F(EmptyWell, PositionsBeyondTheStorageAreBlockedAndNeverWritten) {
    WellGrid& g = ctrl.board;
    EXPECT_EQ(g.get(-3, -1), 11);
    EXPECT_EQ(g.get(15, 1), 11);
    EXPECT_EQ(g.get(6, 44), 11);  // row 22
    EXPECT_EQ(g.get(6, -6), 11);  // row -3
    EXPECT_EQ(g.get(15, 2), 0);   // names no cell at all
    WellGrid before = g;
    g.set(6, 44, 3);
    g.setRaw(-3, 0, 3);
    g.setAbsolute(17, 0, 3);
    g.setAbsolute(0, 24, 3);
    for (int c = 0; c < kStorageColumns; ++c) {
        for (int r = 0; r < kStorageRows; ++r) {
            ASSERT_EQ(g.storage[c][r], before.storage[c][r]);
        }
    }
}

TEST(LineStack, PopsInReverseAndDropsAFifthRow) {
    LineStack stack;
    stack.clear();
    EXPECT_EQ(stack.pop(), -1);
    for (int row : {19, 17, 15, 13, 11}) {
        stack.push(row);
    }
    EXPECT_EQ(stack.size(), 4);
    std::vector<int> popped;
    while (stack.size() > 0) {
        popped.push_back(stack.pop());
    }
    EXPECT_EQ(popped, (std::vector<int>{13, 15, 17, 19}));
    EXPECT_EQ(stack.pop(), -1);
    EXPECT_EQ(stack.size(), 0);
}

// After construction every count is 6: piece 0 is dealt at the first hit of
// its entry, piece 2 at the second, every other piece at the third; from
// then on at every 7th, 8th and 9th hit.
TEST(PieceRandomizer, DealsByCountingHitsPerEntry) {
    for (unsigned seed : {1u, 2u, 77u, 12345u}) {
        kit::srand(seed);
        std::vector<int> draws;
        for (int i = 0; i < 4000; ++i) {
            draws.push_back(kit::rand() % 10);
        }
        // Expected deals from the rule, read off the raw draws.
        std::vector<int> expected;
        int counts[10] = {6, 6, 6, 6, 6, 6, 6, 6, 6, 6};
        std::vector<int> drawsPerDeal;
        int used = 0;
        for (int k : draws) {
            ++used;
            int limit = k == 0 ? 7 : k == 2 ? 8 : 9;
            if (++counts[k] == limit) {
                counts[k] = 0;
                expected.push_back(k);
                drawsPerDeal.push_back(used);
                used = 0;
                if (expected.size() == 200) {
                    break;
                }
            }
        }
        kit::srand(seed);
        PieceRandomizer randomizer;
        for (size_t n = 0; n < expected.size(); ++n) {
            ASSERT_EQ(randomizer.next(), expected[n]) << "seed " << seed << ", deal " << n;
        }
        // No draw more or less than the rule needs.
        int consumed = 0;
        for (int d : drawsPerDeal) {
            consumed += d;
        }
        kit::srand(seed);
        for (int i = 0; i < consumed; ++i) {
            kit::rand();
        }
        int expectedNext = kit::rand();
        kit::srand(seed);
        PieceRandomizer again;
        for (size_t n = 0; n < expected.size(); ++n) {
            again.next();
        }
        EXPECT_EQ(kit::rand(), expectedNext) << "seed " << seed;
    }
}

TEST(PieceRandomizer, FirstDealsAfterConstructionFollowTheStartCounts) {
    // Find seeds whose first draws are known, so each case shows its fact.
    struct Case {
        std::vector<int> firstDraws;  // rand() % 10 of the first draws
        int dealt;
        int draws;
    };
    const Case cases[] = {
        {{0}, 0, 1},           // piece 0 at its first hit
        {{2, 2}, 2, 2},        // piece 2 at its second
        {{5, 5, 5}, 5, 3},     // other pieces at their third
        {{5, 2, 5, 2}, 2, 4},  // a hit on 5 only raises that entry
    };
    for (const Case& c : cases) {
        unsigned seed = 0;
        for (unsigned s = 1; s < 5000000 && seed == 0; ++s) {
            kit::srand(s);
            bool match = true;
            for (int want : c.firstDraws) {
                match = match && kit::rand() % 10 == want;
            }
            if (match) {
                seed = s;
            }
        }
        ASSERT_NE(seed, 0u);
        kit::srand(seed);
        PieceRandomizer randomizer;
        EXPECT_EQ(randomizer.next(), c.dealt) << "seed " << seed;
        EXPECT_EQ(randomizer.last, c.firstDraws.back());
        EXPECT_EQ(randomizer.entries[c.dealt].count, 0);
        if (c.dealt == 2 && c.draws == 4) {
            EXPECT_EQ(randomizer.entries[5].count, 8);
        }
    }
}

TEST(ParticleBurst, StartTakes52DrawsParticleByParticle) {
    ParticleBurst burst;
    EXPECT_EQ(burst.duration, 120);
    EXPECT_EQ(burst.remaining, 0);
    for (unsigned seed : {3u, 99u}) {
        kit::srand(seed);
        std::vector<int> r;
        for (int i = 0; i < 53; ++i) {
            r.push_back(kit::rand());
        }
        kit::srand(seed);
        burst.start();
        EXPECT_EQ(kit::rand(), r[52]) << "a start takes exactly 52 values";
        EXPECT_EQ(burst.remaining, 120);
        EXPECT_EQ(burst.ayGrowth, 1.05f);
        const float ays[3] = {0.0125f, 0.0225f, 0.0325f};
        for (int i = 0; i < kParticles; ++i) {
            EXPECT_EQ(burst.vx[i], static_cast<float>(r[4 * i] % 5 - 2)) << i;
            EXPECT_EQ(burst.vy[i], static_cast<float>(r[4 * i + 1] % 3 - 1)) << i;
            EXPECT_EQ(burst.ay[i], ays[r[4 * i + 2] % 3]) << i;
            EXPECT_EQ(burst.frameDiv[i], r[4 * i + 3] % 8 + 1) << i;
        }
    }
}

}  // namespace
