#include "Mp3Decoder.h"

#include <lame.h>

#include <algorithm>
#include <memory>
#include <mutex>

#include "FileIo.h"

namespace Mp3Decoder {

namespace {

// The library's decoder keeps state of its own beside each decoder's, so
// two streams are never decoded at once: a second would change the first's
// samples.
std::mutex& decoderLock() {
    static std::mutex lock;
    return lock;
}

// The decoder's own delay, which lame's decoding program drops from the start
// besides the encoder's delay noted in the stream's info frame.
constexpr int kDecoderDelay = 528 + 1;
// Bytes handed to the decoder at a time, as lame's decoding program reads
// its file.
constexpr std::size_t kChunk = 1024;
// The most samples one frame gives per channel.
constexpr int kFrameSamples = 1152;

struct HipClose {
    void operator()(hip_global_flags* hip) const { hip_decode_exit(hip); }
};

}  // namespace

std::optional<std::vector<std::int16_t>> decode(const std::vector<unsigned char>& bytes) {
    std::lock_guard<std::mutex> hold(decoderLock());
    std::unique_ptr<hip_global_flags, HipClose> hip(hip_decode_init());
    if (!hip) {
        return std::nullopt;
    }
    std::vector<unsigned char> input(bytes);
    std::vector<std::int16_t> samples;
    short left[2 * kFrameSamples];
    short right[2 * kFrameSamples];
    mp3data_struct info{};
    int encoderDelay = -1;
    int encoderPadding = -1;
    // One frame comes out per call: after each piece of input, and after the
    // last, the decoder is asked again (with no new bytes) until it has no
    // whole frame left.
    auto next = [&](unsigned char* data, std::size_t size) {
        return hip_decode1_headersB(hip.get(), data, size, left, right, &info, &encoderDelay,
                                    &encoderPadding);
    };
    auto keep = [&](int count) { samples.insert(samples.end(), left, left + count); };
    for (std::size_t at = 0; at < input.size(); at += kChunk) {
        int count = next(input.data() + at, std::min(kChunk, input.size() - at));
        for (; count > 0; count = next(input.data(), 0)) {
            keep(count);
        }
        if (count < 0) {
            return std::nullopt;
        }
    }
    for (int count = next(input.data(), 0); count > 0; count = next(input.data(), 0)) {
        keep(count);
    }
    if (info.header_parsed != 1 || info.stereo != 1) {
        return std::nullopt;
    }
    const std::size_t head = static_cast<std::size_t>(kDecoderDelay + std::max(encoderDelay, 0));
    const std::size_t tail = static_cast<std::size_t>(std::max(encoderPadding - kDecoderDelay, 0));
    if (samples.size() < head + tail) {
        return std::nullopt;
    }
    return std::vector<std::int16_t>(samples.begin() + static_cast<long>(head),
                                     samples.end() - static_cast<long>(tail));
}

std::optional<std::vector<std::int16_t>> read(const std::string& path) {
    const auto bytes = FileIo::readBytes(path);
    return bytes ? decode(*bytes) : std::nullopt;
}

}  // namespace Mp3Decoder
