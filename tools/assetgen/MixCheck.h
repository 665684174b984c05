// Effects summed over music the way SDL2_mixer sums its 16-bit channels at
// full volume: the music first, then each effect, every sum held to the
// 16-bit range. These tell how often, and how far, such a sum would pass
// full scale.
#pragma once

#include <cstdint>
#include <vector>

using Pcm16 = std::vector<std::int16_t>;

struct PairMix {
    int placements = 0;
    int over = 0;      // placements whose sum passed full scale
    double worst = 0;  // the largest sum met, as a ratio to full scale
};

namespace MixCheck {

// The largest sum, as a ratio to full scale, of the effect started at any
// moment over the looping tune: with every offset possible, the peaks of
// each sign meet somewhere, so it is the sum of the two peaks.
double worstSingle(const Pcm16& effect, const Pcm16& tune);
// Two effects over a looping tune at `placements` random moments: the tune
// at a random point, `b` starting at a random point of `a`'s length.
PairMix pair(const Pcm16& a, const Pcm16& b, const Pcm16& tune, int placements, std::uint32_t seed);

}  // namespace MixCheck
