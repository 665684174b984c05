#include <gtest/gtest.h>

#include <cmath>

#include "kit/base/VolumeLaw.h"

namespace {

constexpr int kMixerFull = 128;  // the mixer's full channel volume

double decibels(double gain) { return 20.0 * std::log10(gain); }

TEST(VolumeLaw, FullIsUnityAndOneIsAboutMinus24Decibels) {
    EXPECT_DOUBLE_EQ(kit::volumeGain(255), 1.0);
    EXPECT_NEAR(decibels(kit::volumeGain(1)), -24.07, 0.01);
    EXPECT_NEAR(decibels(kit::volumeGain(128)), 10.0 * std::log10(128.0 / 255.0), 1e-9);
}

TEST(VolumeLaw, OutOfRangeVolumesAreLimited) {
    struct Case {
        int volume;
        double gain;
        int mixer;
    };
    const Case cases[] = {
        {0, 0.0, 0}, {-1, 0.0, 0}, {-1000, 0.0, 0}, {256, 1.0, kMixerFull}, {100000, 1.0, kMixerFull},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(kit::volumeGain(c.volume), c.gain) << c.volume;
        EXPECT_EQ(kit::mixerVolume(c.volume, kMixerFull), c.mixer) << c.volume;
    }
}

// The mixer has 128 steps, and its channels run at half of them (64) under
// the output limiter; either way every game volume must land within half a
// decibel of the law, stay audible, and never get quieter as it rises.
TEST(VolumeLaw, MixerStepsFollowTheLawClosely) {
    for (int full : {kMixerFull, kMixerFull / 2}) {
        SCOPED_TRACE(full);
        int last = 0;
        for (int v = 1; v <= 255; ++v) {
            int level = kit::mixerVolume(v, full);
            ASSERT_GE(level, 1) << v;
            ASSERT_GE(level, last) << v;
            double wanted = 10.0 * std::log10(v / 255.0);
            double got = decibels(static_cast<double>(level) / full);
            EXPECT_NEAR(got, wanted, 0.5) << v;
            last = level;
        }
        EXPECT_EQ(kit::mixerVolume(255, full), full);
    }
}

}  // namespace
