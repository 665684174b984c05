/*
 * Estimates clipping when effects play over looping music. worstSingle needs only the extremes of
 * each sound. pair tries random placements, and checks only the mix positions where one effect is
 * loud enough to matter; loudSamples finds these from a threshold set by the tune's peak. ratio
 * turns each sum into a ratio to full scale, dividing by the int16 limit on the side of the sum's
 * sign.
 */
#include "MixCheck.h"

#include <algorithm>
#include <cstdlib>

#include "Rng.h"

namespace MixCheck {

namespace {

constexpr double kTop = 32767.0;
constexpr double kBottom = 32768.0;

// Positive sums are measured against 32767 and negative ones against 32768, so -32768 gives
// exactly 1.0.
double ratio(int sum) { return sum >= 0 ? sum / kTop : -sum / kBottom; }

int largest(const Pcm16& x) {
    int m = 0;
    for (std::int16_t s : x) {
        m = std::max(m, std::abs(static_cast<int>(s)));
    }
    return m;
}

// The samples loud enough that, with the tune at its peak and the other
// effect no louder than this one here, the sum could pass full scale.
std::vector<long> loudSamples(const Pcm16& x, int threshold) {
    std::vector<long> at;
    for (std::size_t i = 0; i < x.size(); ++i) {
        if (std::abs(static_cast<int>(x[i])) >= threshold) {
            at.push_back(static_cast<long>(i));
        }
    }
    return at;
}

}  // namespace

double worstSingle(const Pcm16& effect, const Pcm16& tune) {
    if (effect.empty() || tune.empty()) {
        return 0.0;
    }
    const auto [eLow, eHigh] = std::minmax_element(effect.begin(), effect.end());
    const auto [tLow, tHigh] = std::minmax_element(tune.begin(), tune.end());
    // Both same-sign pairings are tried: an effect maximum of 20000 with a tune maximum of 15000
    // gives 35000 / 32767, about 1.068.
    return std::max(ratio(*eHigh + *tHigh), ratio(*eLow + *tLow));
}

PairMix pair(const Pcm16& a, const Pcm16& b, const Pcm16& tune, int placements, std::uint32_t seed) {
    PairMix result;
    if (a.empty() || b.empty() || tune.empty()) {
        return result;
    }
    // With tune peak P, the sum passes full scale only if the effects add more than 32767 - P, so
    // one of them reaches at least half of that; P = 20000 gives 6383. The floor of 1 keeps the
    // threshold positive when the tune's peak is at full scale.
    const int threshold = std::max(1, (32767 - largest(tune)) / 2);
    const std::vector<long> hotA = loudSamples(a, threshold);
    const std::vector<long> hotB = loudSamples(b, threshold);
    const long lengthA = static_cast<long>(a.size()), lengthB = static_cast<long>(b.size());
    const long lengthT = static_cast<long>(tune.size());
    Rng rng(seed);
    for (int p = 0; p < placements; ++p) {
        // t is the tune's position when a starts, and d is b's start within a's length.
        const long t = static_cast<long>(rng.next() % static_cast<std::uint32_t>(lengthT));
        const long d = static_cast<long>(rng.next() % static_cast<std::uint32_t>(lengthA));
        double worst = 0.0;
        // Sample k of the mix, counted from the start of `a`.
        auto check = [&](long k) {
            // The tune wraps with % lengthT because it loops; k is never negative, since the hot
            // indices and d are not.
            const int music = tune[static_cast<std::size_t>((t + k) % lengthT)];
            const int first = music + (k < lengthA ? a[static_cast<std::size_t>(k)] : 0);
            // first is the tune plus a, and second adds b where b is playing at k; both partial
            // sums are measured, since the mixer holds each partial sum to range.
            const int second = first + (k >= d && k - d < lengthB ? b[static_cast<std::size_t>(k - d)] : 0);
            worst = std::max({worst, ratio(first), ratio(second)});
        };
        for (long k : hotA) {
            check(k);
        }
        for (long j : hotB) {
            // b's loud sample j falls at mix position j + d, which may lie past a's end, where
            // check adds nothing for a.
            check(j + d);
        }
        result.placements += 1;
        // A placement counts once toward over, however many of its samples pass full scale.
        result.over += worst > 1.0 ? 1 : 0;
        result.worst = std::max(result.worst, worst);
    }
    return result;
}

}  // namespace MixCheck
