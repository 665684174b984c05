/*
 * Converts between 16-bit mono sample vectors and RIFF WAVE byte images. encode writes a fixed
 * 44-byte header followed by the samples, all little-endian, and write saves that image through
 * FileIo. decode walks the chunks after the 12-byte RIFF header: it records the PCM format, then
 * returns the samples of the first data chunk. It fails on any malformed or unsupported input
 * rather than guessing.
 */
#include "WavFile.h"

#include <cstring>

#include "FileIo.h"

namespace WavFile {

namespace {

// Appends the low `bytes` bytes of v, least significant first; for example put(out, 0x1234, 2)
// appends 0x34 then 0x12.
void put(std::vector<unsigned char>& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<unsigned char>((v >> (8 * i)) & 0xff));
    }
}

// Reads a little-endian value of `bytes` bytes starting at `at`; the caller must first make sure
// those bytes lie inside `in`.
std::uint32_t get(const std::vector<unsigned char>& in, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) {
        v |= static_cast<std::uint32_t>(in[at + i]) << (8 * i);
    }
    return v;
}

}  // namespace

std::vector<unsigned char> encode(const std::vector<std::int16_t>& samples, int sampleRate) {
    std::vector<unsigned char> out;
    // Two bytes per sample, so 1000 samples give a data size of 2000.
    const std::uint32_t data = static_cast<std::uint32_t>(samples.size() * 2);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size counts everything after its own 8 bytes: "WAVE" (4), the fmt chunk (8 + 16)
    // and the data header (8), which makes 36 plus the data.
    put(out, 36 + data, 4);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put(out, 16, 4);
    put(out, 1, 2);  // PCM
    put(out, 1, 2);  // mono
    put(out, static_cast<std::uint32_t>(sampleRate), 4);
    // Byte rate is sampleRate times 2, because one mono 16-bit frame is 2 bytes; the block align
    // of 2 that follows agrees with it.
    put(out, static_cast<std::uint32_t>(sampleRate * 2), 4);
    put(out, 2, 2);
    put(out, 16, 2);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    put(out, data, 4);
    for (std::int16_t s : samples) {
        // The cast keeps the two's-complement bits, so -1 is written as 0xff 0xff.
        put(out, static_cast<std::uint16_t>(s), 2);
    }
    return out;
}

bool write(const std::string& path, const std::vector<std::int16_t>& samples, int sampleRate) {
    return FileIo::writeBytes(path, encode(samples, sampleRate));
}

std::optional<Decoded> decode(const std::vector<unsigned char>& bytes) {
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        return std::nullopt;
    }
    Decoded d{0, 0, 0, {}};
    bool haveFormat = false;
    std::size_t at = 12;
    // Each chunk has a 4-byte tag and a 4-byte size; the loop stops once fewer than 8 bytes
    // remain.
    while (at + 8 <= bytes.size()) {
        const std::uint32_t size = get(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        // A chunk claiming more bytes than the file holds ends decoding with nothing.
        if (body + size > bytes.size()) {
            return std::nullopt;
        }
        if (std::memcmp(bytes.data() + at, "fmt ", 4) == 0 && size >= 16) {
            // Only format tag 1, plain PCM, is accepted.
            if (get(bytes, body, 2) != 1) {
                return std::nullopt;
            }
            d.channels = static_cast<int>(get(bytes, body + 2, 2));
            d.sampleRate = static_cast<int>(get(bytes, body + 4, 4));
            d.bitsPerSample = static_cast<int>(get(bytes, body + 14, 2));
            haveFormat = true;
        } else if (std::memcmp(bytes.data() + at, "data", 4) == 0) {
            // A data chunk that comes before any fmt chunk, or one that is not 16-bit, is
            // rejected. The channel count is only recorded, so multichannel data stays
            // interleaved.
            if (!haveFormat || d.bitsPerSample != 16) {
                return std::nullopt;
            }
            // An odd trailing byte in the data chunk is skipped.
            for (std::size_t i = 0; i + 1 < size; i += 2) {
                d.samples.push_back(static_cast<std::int16_t>(get(bytes, body + i, 2)));
            }
            return d;
        }
        // Chunks of odd size are followed by one pad byte, which this skips.
        at = body + size + (size & 1);
    }
    // The chunks ran out without a data chunk.
    return std::nullopt;
}

}  // namespace WavFile
