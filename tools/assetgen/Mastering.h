// Turns a rendered sound into the samples of its file: DC taken out, the
// level set by loudness (not by peak), peaks held under a ceiling by a
// look-ahead limiter, and the silence after a once-through sound's last
// note cut off. A looped sound is treated as endless, so its loop point
// still joins without a click.
#pragma once

#include <cstdint>
#include <vector>

#include "Synth.h"

struct Level {
    enum class Measure { Integrated, Loudest100ms };
    Measure measure;
    double lufs;     // the loudness wanted, by that measure
    double ceiling;  // the largest magnitude allowed, between samples too (full scale = 1)
};

namespace Mastering {

// The loudness of `x` at kSampleRate, by the measure a level is set by.
double loudness(const std::vector<float>& x, Level::Measure measure);
std::vector<std::int16_t> finish(const Pcm& pcm, const Level& level);

}  // namespace Mastering
