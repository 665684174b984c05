// Encodes tunes to MP3 with Debian's lame, several at once. lame runs with a
// fixed argument list (mono, constant bit rate, no tags beyond its own
// gapless header), so the same samples give the same bytes.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct Mp3Job {
    // Makes the mono samples at kSampleRate; run on a worker thread.
    std::function<std::vector<std::int16_t>()> render;
    std::string path;
};

namespace Mp3Encoder {

// Renders and encodes every job on `workers` threads; false when any fails.
bool encodeAll(const std::vector<Mp3Job>& jobs, int workers = 4);

}  // namespace Mp3Encoder
