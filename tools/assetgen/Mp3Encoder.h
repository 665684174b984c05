// Encodes tunes to MP3 with Debian's libmp3lame, several at once: mono, a
// constant 96 kbit/s, quality 5, no tags beyond the encoder's own info frame
// (its gapless header), so the same samples give the same bytes.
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
// The MP3 stream of mono samples at kSampleRate; nothing when the encoder
// fails.
std::optional<std::vector<unsigned char>> encode(const std::vector<std::int16_t>& samples);

}  // namespace Mp3Encoder
