/*
 * Builds sound files as byte strings for the tests: WAV files from a format description and sample
 * bytes, runs of repeated MPEG frames, and a minimal module file. Two helpers write an integer's
 * low bytes in either byte order. WAV fields are written little-endian, while the MP3 frame
 * headers and the module's fields are written big-endian.
 */
#include "support/SoundFiles.h"

namespace test {
namespace {

// Emits the low `bytes` bytes of value, least significant first: 0x1234 with 2 bytes gives 0x34
// then 0x12. Bits above 8 * bytes are dropped.
std::string littleEndian(std::uint32_t value, int bytes) {
    std::string text;
    for (int i = 0; i < bytes; ++i) {
        text.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
    return text;
}

// Writes the same bytes as littleEndian in reverse order, most significant first: 0x1234 with 2
// bytes gives 0x12 then 0x34.
std::string bigEndian(std::uint32_t value, int bytes) {
    std::string text;
    for (int i = bytes - 1; i >= 0; --i) {
        text.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
    return text;
}

}  // namespace

std::string wavFile(const WavFormat& format, const std::string& data, std::uint32_t claimed) {
    // The byte-rate field is rate times blockAlign, which is 44100 * 2 = 88200 for the default
    // format.
    std::string fmt = littleEndian(format.tag, 2) + littleEndian(format.channels, 2) +
                      littleEndian(format.rate, 4) + littleEndian(format.rate * format.blockAlign, 4) +
                      littleEndian(format.blockAlign, 2) + littleEndian(format.bits, 2);
    // The fmt body is always 2+2+4+4+2+2 = 16 bytes. The data chunk's size field holds `claimed`,
    // which may differ from data.size() so that a header can overstate or understate its data.
    std::string chunks = "fmt " + littleEndian(static_cast<std::uint32_t>(fmt.size()), 4) + fmt + "data" +
                         littleEndian(claimed, 4) + data;
    // The RIFF size counts "WAVE" (4 bytes) plus both chunks, which is the file length minus the 8
    // bytes of "RIFF" and this field.
    return "RIFF" + littleEndian(static_cast<std::uint32_t>(4 + chunks.size()), 4) + "WAVE" + chunks;
}

std::string wavFile(const WavFormat& format, const std::string& data) {
    return wavFile(format, data, static_cast<std::uint32_t>(data.size()));
}

std::string humWav(std::uint32_t rate, std::size_t bytes) {
    // Even indices get 0x90 and odd ones keep 0x80, the 8-bit PCM midpoint, giving a small square
    // wave. With an odd count the last sample is 0x90.
    std::string data(bytes, '\x80');
    for (std::size_t i = 0; i < bytes; i += 2) {
        data[i] = '\x90';
    }
    return wavFile(WavFormat{1, 1, rate, 1, 8}, data);
}

std::string mp3Frames(const Mp3Frame& frame, int count, const std::string& junk) {
    // Each frame is its 4-byte header, then zeros that fill it out to frame.bytes, then junk.
    std::string one = bigEndian(frame.header, 4) + std::string(frame.bytes - 4, '\0') + junk;
    std::string frames;
    // Reserves the whole result once. A count of 0 gives an empty string.
    frames.reserve(one.size() * static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        frames += one;
    }
    return frames;
}

std::string slowModule(int orders) {
    // The title, then 31 instruments: the first a short silent loop.
    std::string module = std::string("slow").append(16, '\0');
    // Each instrument record is 30 bytes: a 22-byte name, length, finetune, volume, loop start and
    // loop length. This one has length 100, volume 0x40 and a loop length of 1.
    module += std::string(22, '\0') + bigEndian(100, 2) + '\0' + '\x40' + bigEndian(0, 2) + bigEndian(1, 2);
    for (int i = 1; i < 31; ++i) {
        // The other 30 records have length 0 and volume 0.
        module += std::string(22, '\0') + bigEndian(0, 2) + '\0' + '\0' + bigEndian(0, 2) + bigEndian(1, 2);
    }
    // The song: pattern 0 `orders` times; then the pattern, whose first row
    // plays the instrument and sets the speed to 31 ticks a row.
    module += static_cast<char>(orders);
    module += '\0';
    // The 128-entry order table is all zeros, so every order plays pattern 0. The "M.K." tag
    // follows it.
    module += std::string(128, '\0') + "M.K.";
    // One pattern is 64 rows of 4 channels with 4 bytes per cell, which is 1024 bytes.
    std::string pattern(1024, '\0');
    pattern.replace(0, 4, "\x01\xAC\x1F\x1F", 4);
    // The trailing 200 zero bytes are instrument 1's sample data, its length of 100 being counted
    // in two-byte words.
    return module + pattern + std::string(200, '\0');
}

}  // namespace test
