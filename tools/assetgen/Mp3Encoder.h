// Encodes tunes to MP3 with Debian's lame, several at once. lame runs with a
// fixed argument list (mono, constant bit rate, no tags beyond its own
// gapless header), so the same samples give the same bytes.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Mastering.h"

struct Mp3Job {
    // Makes the sound at kSampleRate; run on a worker thread.
    std::function<Pcm()> render;
    Level level;
    std::string path;
};

namespace Mp3Encoder {

// Renders, levels and encodes every job on `workers` threads; false when any
// fails. The encoder changes the level a little (about -0.4 dB) and adds a
// little to the peaks, so each tune is decoded again and measured, and
// levelled and encoded again with that change allowed for, until it hits its
// loudness within 0.1 LU under its ceiling (at most three times more).
bool encodeAll(const std::vector<Mp3Job>& jobs, int workers = 4);
// The mono samples of an MP3 file, through lame's decoder.
std::optional<std::vector<std::int16_t>> decode(const std::string& path);

}  // namespace Mp3Encoder
