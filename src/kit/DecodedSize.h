// How large a sound file is once decoded whole, learnt from its bytes before
// it is decoded: the format the mixer keeps such a sound in, and the bytes
// the decode fills.
#pragma once

#include <cstdint>
#include <limits>

namespace kit {

struct SampleFormat {
    int rate = 0;         // sample frames a second
    int channels = 0;     // samples a frame
    int sampleBytes = 0;  // bytes a sample

    // The bytes of `frames` sample frames at `fromRate` a second once
    // converted to this format; when the rate changes, rounded up and a
    // frame more, at least what SDL's converters make. Saturates instead of
    // overflowing.
    std::uint64_t bytesOf(std::uint64_t frames, std::uint64_t fromRate) const {
        if (frames == 0 || fromRate == 0) {
            return 0;
        }
        const auto perSecond = static_cast<std::uint64_t>(rate);
        std::uint64_t converted = frames;
        if (fromRate != perSecond) {
            // frames * rate / fromRate, in two parts so that nothing overflows.
            std::uint64_t whole = frames / fromRate;
            std::uint64_t part = (frames % fromRate) * perSecond;
            if (__builtin_mul_overflow(whole, perSecond, &converted)) {
                return kSaturated;
            }
            converted += part / fromRate + 1;
        }
        std::uint64_t bytes = 0;
        if (__builtin_mul_overflow(converted, static_cast<std::uint64_t>(channels) * sampleBytes, &bytes)) {
            return kSaturated;
        }
        return bytes;
    }

    static constexpr std::uint64_t kSaturated = std::numeric_limits<std::uint64_t>::max();
};

// a + b, or kSaturated when that overflows.
inline std::uint64_t addSaturated(std::uint64_t a, std::uint64_t b) {
    std::uint64_t sum = 0;
    return __builtin_add_overflow(a, b, &sum) ? SampleFormat::kSaturated : sum;
}

// The buffers a whole decode fills, at most: the decoder's own (in the
// file's sample format, before the mixer converts it) and the converted
// sound the mixer keeps. 0 for a file the decoder refuses.
struct DecodedSize {
    std::uint64_t decoderBytes = 0;
    std::uint64_t mixerBytes = 0;

    std::uint64_t largest() const { return decoderBytes > mixerBytes ? decoderBytes : mixerBytes; }
};

}  // namespace kit
