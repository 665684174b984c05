// Band-limited single cycles of the pulse, saw and triangle waves, summed
// from their harmonics with every harmonic a note could push past the top
// of the band left out, so that no partial folds back below the Nyquist
// frequency. The pulses carry no DC: they swing about zero.
#pragma once

#include "Synth.h"

namespace WaveTables {

// The highest partial any oscillator plays.
constexpr double kTopHz = 18000.0;

// The wave at `phase` (0..1) of a cycle, for a note of `hz`.
double sample(Wave wave, double phase, double hz);

}  // namespace WaveTables
