// How large a sound file is once decoded whole, learnt from its bytes before
// it is decoded: the format the mixer keeps such a sound in, and the bytes
// the decode fills.
#pragma once

#include <SDL_audio.h>

#include <cstdint>
#include <limits>

namespace kit {

struct SampleFormat {
    int rate = 0;                // sample frames a second
    int channels = 0;            // samples a frame
    std::uint16_t encoding = 0;  // SDL's code of a sample's encoding (AUDIO_S16LSB, ...)

    int sampleBytes() const { return SDL_AUDIO_BITSIZE(encoding) / 8; }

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
        if (__builtin_mul_overflow(converted, static_cast<std::uint64_t>(channels) * sampleBytes(), &bytes)) {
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

// a * b, or kSaturated when that overflows.
inline std::uint64_t multiplySaturated(std::uint64_t a, std::uint64_t b) {
    std::uint64_t product = 0;
    return __builtin_mul_overflow(a, b, &product) ? SampleFormat::kSaturated : product;
}

// The buffers a whole decode fills, at most: the decoder's own, in the
// format it decodes to, and the converted sound the mixer keeps. 0 for a
// file the decoder refuses.
struct DecodedSize {
    std::uint64_t decoderBytes = 0;
    std::uint64_t mixerBytes = 0;
    SampleFormat decoderFormat;

    std::uint64_t largest() const { return decoderBytes > mixerBytes ? decoderBytes : mixerBytes; }

    // The most memory the load of such a sound holds at once, for a mixer
    // that keeps sounds in `mixer`. The mixer converts the decoder's buffer
    // in a working buffer that SDL's converter sizes at the decoder's bytes
    // times its growth factor (len_mult: tens of times for a low rate, an
    // 8-bit or a mono sound), allocated while the decoder's buffer is still
    // there; the sound is then copied into one buffer of its exact length
    // while the working buffer is still there. Without a conversion the
    // decoder's buffer is the working one.
    std::uint64_t workingBytes(const SampleFormat& mixer) const;
};

}  // namespace kit
