#include "WaveTables.h"

#include <array>
#include <cmath>
#include <vector>

namespace WaveTables {

namespace {

constexpr int kSize = 2048;
// The harmonic counts the tables are made with, about four to an octave.
constexpr std::array<int, 33> kHarmonics = {1,   2,   3,   4,   5,   6,   7,   8,   10,  12,  14,
                                            16,  20,  24,  28,  32,  40,  48,  56,  64,  80,  96,
                                            112, 128, 160, 192, 224, 256, 320, 384, 448, 512, 640};

// One cycle of the sine at the table's points.
const std::vector<double>& sineCycle() {
    static const std::vector<double> s = [] {
        std::vector<double> v(kSize);
        for (int i = 0; i < kSize; ++i) {
            v[static_cast<std::size_t>(i)] = std::sin(2.0 * M_PI * i / kSize);
        }
        return v;
    }();
    return s;
}

// The cycle of one wave with its first `harmonics` harmonics.
std::vector<float> build(Wave wave, int harmonics) {
    const std::vector<double>& sine = sineCycle();
    double duty = 0.5;
    if (wave == Wave::Pulse25) {
        duty = 0.25;
    } else if (wave == Wave::Pulse12) {
        duty = 0.125;
    }
    std::vector<double> sum(kSize + 1, 0.0);
    for (int h = 1; h <= harmonics; ++h) {
        double sinPart = 0.0, cosPart = 0.0;  // amplitudes of sin(2 pi h t) and cos(2 pi h t)
        switch (wave) {
            case Wave::Saw:
                sinPart = -2.0 / (M_PI * h);
                break;
            case Wave::Triangle:
                cosPart = (h % 2 == 1) ? 8.0 / (M_PI * M_PI * h * h) : 0.0;
                break;
            default:
                // A pulse high for `duty` of the cycle, less its mean.
                cosPart = 2.0 / (M_PI * h) * std::sin(2.0 * M_PI * h * duty);
                sinPart = 2.0 / (M_PI * h) * (1.0 - std::cos(2.0 * M_PI * h * duty));
                break;
        }
        // Sine and cosine of harmonic h at table point i, read from the one
        // cycle at (h * i) mod kSize, the cosine a quarter of a cycle on.
        for (int i = 0; i < kSize; ++i) {
            const int at = static_cast<int>((static_cast<long>(h) * i) % kSize);
            sum[static_cast<std::size_t>(i)] +=
                sinPart * sine[static_cast<std::size_t>(at)] +
                cosPart * sine[static_cast<std::size_t>((at + kSize / 4) % kSize)];
        }
    }
    sum[kSize] = sum[0];  // the guard point for interpolation
    return std::vector<float>(sum.begin(), sum.end());
}

struct Set {
    std::array<std::vector<float>, kHarmonics.size()> cycles;
};

// The waves made from tables, in the order of their sets.
constexpr std::array<Wave, 5> kTabled = {Wave::Pulse50, Wave::Pulse25, Wave::Pulse12, Wave::Saw,
                                         Wave::Triangle};

const Set& tables(Wave wave) {
    static const std::array<Set, kTabled.size()> sets = [] {
        std::array<Set, kTabled.size()> s;
        for (std::size_t w = 0; w < kTabled.size(); ++w) {
            for (std::size_t k = 0; k < kHarmonics.size(); ++k) {
                s[w].cycles[k] = build(kTabled[w], kHarmonics[k]);
            }
        }
        return s;
    }();
    switch (wave) {
        case Wave::Pulse50:
            return sets[0];
        case Wave::Pulse25:
            return sets[1];
        case Wave::Pulse12:
            return sets[2];
        case Wave::Saw:
            return sets[3];
        case Wave::Triangle:
        default:
            return sets[4];
    }
}

}  // namespace

double sample(Wave wave, double phase, double hz) {
    if (wave == Wave::Sine) {
        return std::sin(2.0 * M_PI * phase);
    }
    const double room = kTopHz / std::max(hz, 1.0);
    std::size_t k = 0;
    while (k + 1 < kHarmonics.size() && kHarmonics[k + 1] <= room) {
        ++k;
    }
    const std::vector<float>& cycle = tables(wave).cycles[k];
    const double at = (phase - std::floor(phase)) * kSize;
    const int i = static_cast<int>(at);
    const double frac = at - i;
    return cycle[static_cast<std::size_t>(i)] * (1.0 - frac) + cycle[static_cast<std::size_t>(i) + 1] * frac;
}

}  // namespace WaveTables
