// 16-bit mono PCM WAVE files: the sound effects.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace WavFile {

std::vector<unsigned char> encode(const std::vector<std::int16_t>& samples, int sampleRate);
bool write(const std::string& path, const std::vector<std::int16_t>& samples, int sampleRate);

struct Decoded {
    int channels;
    int sampleRate;
    int bitsPerSample;
    std::vector<std::int16_t> samples;
};
// Reads a PCM WAVE file (16-bit); nothing for anything else or a short file.
std::optional<Decoded> decode(const std::vector<unsigned char>& bytes);

}  // namespace WavFile
