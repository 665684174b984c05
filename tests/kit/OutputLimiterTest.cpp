// The limiter at the end of the sound output: transparent below its
// ceiling, and a mix past full scale comes out with no clipped sample.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "kit/base/OutputLimiter.h"

namespace {

using kit::OutputLimiter;

constexpr int kDelay = 31;  // the look-ahead, in frames, less the frame itself

// Stereo frames of a tone at `amplitude` of full scale, as the mixer hands
// them over (at its reduced channel level).
std::vector<std::int16_t> mixedTone(double amplitude, double hz, int frames) {
    std::vector<std::int16_t> s;
    for (int i = 0; i < frames; ++i) {
        const double v =
            amplitude * 32767.0 / OutputLimiter::kHeadroom * std::sin(2 * M_PI * hz * i / 44100.0);
        s.push_back(static_cast<std::int16_t>(std::lround(v)));
        s.push_back(static_cast<std::int16_t>(std::lround(-v)));
    }
    return s;
}

TEST(OutputLimiter, BelowTheCeilingItOnlyRestoresTheLevel) {
    std::vector<std::int16_t> in = mixedTone(0.9, 440, 4000);
    std::vector<std::int16_t> out = in;
    OutputLimiter limiter;
    // In blocks of uneven size, as the mixer's callbacks may come.
    for (int at = 0, block = 1; at < 4000; at += block, block = block * 3 % 1000 + 1) {
        const int frames = std::min(block, 4000 - at);
        limiter.process(out.data() + 2 * at, frames);
    }
    for (int i = kDelay; i < 4000; ++i) {
        for (int c = 0; c < 2; ++c) {
            ASSERT_EQ(out[2 * i + c], in[2 * (i - kDelay) + c] * OutputLimiter::kHeadroom) << i;
        }
    }
}

// Sums past full scale: a tone at twice full scale (the mixer's own limit
// at half level), bursts that start at once, and a lone full-scale spike.
TEST(OutputLimiter, ASumPastFullScaleIsNeverClipped) {
    struct Case {
        const char* name;
        std::vector<std::int16_t> mix;
    };
    std::vector<std::int16_t> bursts = mixedTone(0.3, 180, 8000);
    for (int i = 2000; i < 2400; ++i) {
        bursts[2 * i] = bursts[2 * i + 1] = static_cast<std::int16_t>((i % 40 < 20) ? 32767 : -32768);
    }
    std::vector<std::int16_t> spike(2000, 0);
    spike[1000] = 32767;
    spike[1001] = -32768;
    const Case cases[] = {{"tone at twice full scale", mixedTone(2.0, 440, 8000)},
                          {"square bursts over a tone", bursts},
                          {"a lone spike", spike}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::int16_t> out = c.mix;
        OutputLimiter limiter;
        limiter.process(out.data(), static_cast<int>(out.size() / 2));
        int loudest = 0;
        for (std::int16_t s : out) {
            loudest = std::max(loudest, std::abs(static_cast<int>(s)));
        }
        EXPECT_LE(loudest, OutputLimiter::kCeiling);
        EXPECT_GT(loudest, OutputLimiter::kCeiling * 0.9) << "limited, not silenced";
    }
}

// After a loud moment the gain comes back: the same tone is at full level
// again half a second later.
TEST(OutputLimiter, TheGainRecoversAfterALoudMoment) {
    std::vector<std::int16_t> mix = mixedTone(0.5, 440, 30000);
    for (int i = 1000; i < 1100; ++i) {
        mix[2 * i] = mix[2 * i + 1] = 32767;
    }
    OutputLimiter limiter;
    limiter.process(mix.data(), 30000);
    const std::vector<std::int16_t> plain = mixedTone(0.5, 440, 30000);
    for (int i = 25000; i < 25100; ++i) {
        EXPECT_NEAR(mix[2 * i], plain[2 * (i - kDelay)] * OutputLimiter::kHeadroom, 2) << i;
    }
}

}  // namespace
