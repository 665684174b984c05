// Sound files made byte by byte for the tests of the sound backends: WAV
// files with any header, MP3 streams of silent frames, a module file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace test {

// The fields of a WAV file's "fmt " chunk.
struct WavFormat {
    std::uint16_t tag = 1;  // 1: PCM
    std::uint16_t channels = 1;
    std::uint32_t rate = 44100;
    std::uint16_t blockAlign = 2;
    std::uint16_t bits = 16;
};

// A WAV file: its "fmt " chunk, then a "data" chunk that holds `data` and
// whose header claims `claimed` bytes.
std::string wavFile(const WavFormat& format, const std::string& data, std::uint32_t claimed);
// As above, the header claiming what the chunk holds.
std::string wavFile(const WavFormat& format, const std::string& data);
// An 8-bit mono WAV of `bytes` samples of a quiet hum at `rate` a second.
std::string humWav(std::uint32_t rate, std::size_t bytes);

// MPEG audio frame headers, each frame silent (a zeroed body).
struct Mp3Frame {
    std::uint32_t header;
    std::size_t bytes;  // the frame's length with its header
};
// MPEG 2.5 layer III, 8 kbit/s at 8 kHz, mono: 576 samples in 72 bytes, the
// most samples a byte an MPEG frame of a fixed bit rate holds.
inline constexpr Mp3Frame kLowRateFrame{0xFFE318C0u, 72};
// MPEG 1 layer III, 320 kbit/s at 44.1 kHz, mono: 1152 samples in 1044 bytes.
inline constexpr Mp3Frame kHighRateFrame{0xFFFBE0C0u, 1044};
// `count` such frames, each followed by `junk` (nothing by default).
std::string mp3Frames(const Mp3Frame& frame, int count, const std::string& junk = std::string());

// A four-channel module file (the MOD format) of one silent pattern played
// `orders` times at its slowest speed: a 2 KiB file that plays for about
// 40 s an order.
std::string slowModule(int orders);

}  // namespace test
