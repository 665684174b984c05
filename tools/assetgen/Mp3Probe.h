// Walks the frames of an MPEG-1/2 Layer III stream: enough to tell that a
// file is a whole, playable MP3 and how long it plays.
#pragma once

#include <optional>
#include <vector>

struct Mp3Info {
    int frames;
    int sampleRate;
    int channels;
    double seconds;
};

namespace Mp3Probe {

// Nothing unless the bytes (after an optional ID3v2 tag) are an unbroken run
// of Layer III frames to the end (an ID3v1 tag may close it).
std::optional<Mp3Info> probe(const std::vector<unsigned char>& bytes);

}  // namespace Mp3Probe
