#include "kit/sound/WavDecodedSize.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <optional>

namespace kit {
namespace {

// The encodings the loader decodes, by their format tag.
constexpr std::uint16_t kPcm = 0x0001;
constexpr std::uint16_t kMsAdpcm = 0x0002;
constexpr std::uint16_t kFloat = 0x0003;
constexpr std::uint16_t kALaw = 0x0006;
constexpr std::uint16_t kMuLaw = 0x0007;
constexpr std::uint16_t kImaAdpcm = 0x0011;
// The tag of the extensible header, whose encoding is in a GUID.
constexpr std::uint16_t kExtensible = 0xFFFE;
// The loader reads no more of the "fmt " chunk than this.
constexpr std::size_t kFmtBytesRead = 1046;
// The GUID of an encoding in the extensible header: its tag, then these.
constexpr unsigned char kGuidTail[14] = {0, 0, 0, 0, 16, 0, 128, 0, 0, 170, 0, 56, 155, 113};

constexpr std::uint32_t fourcc(const char (&name)[5]) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(name[0])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(name[1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(name[2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(name[3])) << 24;
}

std::uint16_t le16(std::string_view bytes, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                      static_cast<unsigned char>(bytes[at + 1]) << 8);
}

std::uint32_t le32(std::string_view bytes, std::size_t at) {
    return le16(bytes, at) | static_cast<std::uint32_t>(le16(bytes, at + 2)) << 16;
}

// A chunk: its name, the length its header claims, where its data starts.
struct Chunk {
    std::uint32_t id = 0;
    std::uint64_t length = 0;
    std::uint64_t position = 0;
};

// The "fmt " and "data" chunks the loader decodes, found as it finds them:
// chunk by chunk from the form type on (each padded to an even length),
// until both are there. A "fmt " chunk after the "data" chunk is refused. The
// loader stops the walk where the RIFF header says the file ends; walking to
// the end of the bytes instead finds the same first two chunks, or finds
// chunks where the loader finds none (and refuses the file).
std::optional<std::pair<Chunk, Chunk>> findChunks(std::string_view file) {
    const std::uint64_t size = file.size();
    Chunk chunk;
    if (size >= 12 && le32(file, 0) == fourcc("RIFF") && le32(file, 8) == fourcc("WAVE")) {
        chunk.position = 12;
    } else if (size >= 8 && le32(file, 0) == fourcc("WAVE")) {
        chunk.position = 4;  // no RIFF header: the chunks follow the form type
    } else {
        return std::nullopt;
    }
    std::optional<Chunk> fmt;
    std::optional<Chunk> data;
    while (!fmt || !data) {
        const std::uint64_t next = chunk.position + chunk.length + (chunk.length & 1);
        if (next + 8 > size) {
            return std::nullopt;
        }
        chunk = Chunk{le32(file, next), le32(file, next + 4), next + 8};
        if (chunk.id == fourcc("fmt ") && !fmt) {
            if (data) {
                return std::nullopt;
            }
            fmt = chunk;
        } else if (chunk.id == fourcc("data") && !data) {
            data = chunk;
        }
    }
    return std::make_pair(*fmt, *data);
}

// The encoding a format tag names, or that the extensible header's GUID
// names; 0 for one the loader does not know.
std::uint16_t encodingOf(std::string_view fmt) {
    const std::uint16_t tag = le16(fmt, 0);
    if (tag != kExtensible) {
        return tag;
    }
    if (fmt.size() < 40 || le16(fmt, 16) < 22 ||
        !std::equal(std::begin(kGuidTail), std::end(kGuidTail), fmt.begin() + 26,
                    [](unsigned char a, char b) { return a == static_cast<unsigned char>(b); })) {
        return 0;
    }
    return le16(fmt, 24);
}

}  // namespace

DecodedSize wavDecodedSize(std::string_view file, const SampleFormat& mixer) {
    const auto chunks = findChunks(file);
    if (!chunks) {
        return {};
    }
    const auto& [fmtChunk, dataChunk] = *chunks;
    if (fmtChunk.length < 16 || fmtChunk.position + 16 > file.size() || dataChunk.position > file.size()) {
        return {};
    }
    const std::string_view fmt = file.substr(
        fmtChunk.position,
        std::min<std::uint64_t>({fmtChunk.length, kFmtBytesRead, file.size() - fmtChunk.position}));
    const std::uint16_t encoding = encodingOf(fmt);
    const std::uint64_t channels = le16(fmt, 2);
    const std::uint64_t rate = le32(fmt, 4);
    const std::uint64_t blockAlign = le16(fmt, 12);
    const std::uint64_t bits = le16(fmt, 14);
    if (channels == 0 || channels > 255 || rate == 0 || rate > INT_MAX || blockAlign == 0 || bits == 0) {
        return {};
    }
    // What the file holds of the data chunk, whatever its length claims.
    const std::uint64_t held = std::min<std::uint64_t>(dataChunk.length, file.size() - dataChunk.position);
    const std::uint64_t blocks = held / blockAlign;
    std::uint64_t decoderBytes = 0;
    // What the loader decodes to: the samples as they are for PCM and float,
    // 16-bit ones for the others.
    std::uint16_t decoded = AUDIO_S16LSB;
    switch (encoding) {
        case kPcm:
        case kFloat:
            // 24-bit samples are widened to 32 bits, one per channel for each
            // block, whatever the block's size.
            decoded = encoding == kFloat ? AUDIO_F32LSB
                      : bits <= 8        ? AUDIO_U8
                      : bits <= 16       ? AUDIO_S16LSB
                                         : AUDIO_S32LSB;
            decoderBytes = encoding == kPcm && bits == 24 ? blocks * channels * 4 : blocks * blockAlign;
            break;
        case kALaw:
        case kMuLaw:
            decoderBytes = blocks * channels * 2;
            break;
        case kMsAdpcm:
        case kImaAdpcm: {
            // A block's header holds the first sample (two for MS ADPCM), its
            // data four bits a sample. The header may name fewer samples a
            // block; a cut last block gives some of its own.
            const std::uint64_t header = channels * (encoding == kMsAdpcm ? 7 : 4);
            if (blockAlign < header) {
                return {};
            }
            std::uint64_t perBlock = (blockAlign - header) * 2 / channels + (encoding == kMsAdpcm ? 2 : 1);
            const bool extensible = le16(fmt, 0) == kExtensible;
            const bool named = encoding == kMsAdpcm ? fmt.size() >= 20
                                                    : extensible || (fmt.size() >= 20 && le16(fmt, 16) >= 2);
            if (named && le16(fmt, 18) != 0) {
                perBlock = le16(fmt, 18);
            }
            const std::uint64_t allBlocks = blocks + (held % blockAlign != 0 ? 1 : 0);
            decoderBytes = allBlocks * perBlock * channels * 2;
            break;
        }
        default:
            return {};
    }
    // What the mixer converts is whole frames of the loader's format.
    const SampleFormat format{static_cast<int>(rate), static_cast<int>(channels), decoded};
    const std::uint64_t frames = decoderBytes / (static_cast<std::uint64_t>(format.sampleBytes()) * channels);
    return DecodedSize{decoderBytes, mixer.bytesOf(frames, rate), format};
}

}  // namespace kit
