#include <gtest/gtest.h>

#include "kit/base/CRand.h"

namespace {

// The C runtime generator the piece order depends on (glibc's differs).
TEST(CRand, FirstOutputsAfterSeedingMatchTheCRuntime) {
    struct Case {
        unsigned seed;
        int expected[5];
    };
    const Case cases[] = {
        {1, {41, 18467, 6334, 26500, 19169}},
        {12345, {7584, 19164, 25795, 22125, 5828}},
    };
    for (const Case& c : cases) {
        kit::srand(c.seed);
        for (int value : c.expected) {
            EXPECT_EQ(kit::rand(), value) << "seed " << c.seed;
        }
    }
}

}  // namespace
