// The glide over the step a halt leaves in the mix, on mixes made by hand:
// a rate of 1000 frames a second makes the glide 8 frames long.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "kit/base/HaltSmoother.h"

namespace {

using kit::HaltSmoother;

// `frames` stereo frames at `level` on the left and -`level` on the right,
// passed through the smoother; the left channel of what comes out.
std::vector<int> mix(HaltSmoother& smoother, int level, int frames) {
    std::vector<std::int16_t> samples;
    for (int f = 0; f < frames; ++f) {
        samples.push_back(static_cast<std::int16_t>(level));
        samples.push_back(static_cast<std::int16_t>(-level));
    }
    smoother.process(samples.data(), frames);
    std::vector<int> left;
    for (int f = 0; f < frames; ++f) {
        left.push_back(samples[2 * f]);
        EXPECT_EQ(samples[2 * f + 1], -samples[2 * f]) << "each channel glides from its own last sample";
    }
    return left;
}

TEST(HaltSmootherTest, WithoutAHaltTheMixPassesUnchanged) {
    HaltSmoother smoother(2, 1000);
    EXPECT_EQ(mix(smoother, 1000, 3), (std::vector<int>{1000, 1000, 1000}));
    // A sound that starts does not glide: only halts do.
    EXPECT_EQ(mix(smoother, 0, 2), (std::vector<int>{0, 0}));
    EXPECT_EQ(mix(smoother, 1600, 2), (std::vector<int>{1600, 1600}));
}

// The glide starts at the last frame given out and carries on across mixes
// shorter than it.
TEST(HaltSmootherTest, AfterAHaltTheMixGlidesFromItsLastFrameAcrossShortMixes) {
    HaltSmoother smoother(2, 1000);
    mix(smoother, 1600, 4);
    smoother.haltStarting();
    smoother.haltDone();
    EXPECT_EQ(mix(smoother, 0, 3), (std::vector<int>{1600, 1400, 1200}));
    EXPECT_EQ(mix(smoother, 0, 7), (std::vector<int>{1000, 800, 600, 400, 200, 0, 0}));
    EXPECT_EQ(mix(smoother, 0, 2), (std::vector<int>{0, 0})) << "one glide a halt";
}

// A mix that sees a halt started but not done may come before the halt: it
// glides over its own step, and the mix after the halt glides again.
TEST(HaltSmootherTest, AMixBeforeTheHaltIsDoneDoesNotUseUpItsGlide) {
    HaltSmoother smoother(2, 1000);
    mix(smoother, 1600, 4);
    smoother.haltStarting();
    EXPECT_EQ(mix(smoother, 1600, 4), (std::vector<int>{1600, 1600, 1600, 1600}));
    smoother.haltDone();
    EXPECT_EQ(mix(smoother, 0, 9), (std::vector<int>{1600, 1400, 1200, 1000, 800, 600, 400, 200, 0}));
}

}  // namespace
