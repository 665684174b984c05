/*
 * The game's thread counts halts started and done in two atomics; on each mix the mixer's thread
 * compares them with the halts it has already followed, and when a halt is new it glides the mix
 * from the last frame it gave out.
 */
#include "kit/base/HaltSmoother.h"

#include <algorithm>
#include <cstddef>

namespace kit {

// At 44100 Hz the glide lasts 44100 * 8 / 1000 = 352 frames; it is at least 1, so the division in
// process never meets zero.
HaltSmoother::HaltSmoother(int channels, int rate)
    : channels_(std::max(channels, 1)),
      glideFrames_(std::max(rate * kGlideMilliseconds / 1000, 1)),
      offset_(static_cast<std::size_t>(channels_)),
      last_(static_cast<std::size_t>(channels_)) {}

void HaltSmoother::process(std::int16_t* samples, int frames) {
    if (frames <= 0) {
        return;
    }
    const unsigned started = started_.load();
    if (started != followed_) {
        for (int c = 0; c < channels_; ++c) {
            // The step for each channel is the last frame given out minus this mix's first frame,
            // which the glide adds back in full at its start.
            offset_[static_cast<std::size_t>(c)] = last_[static_cast<std::size_t>(c)] - samples[c];
        }
        glideLeft_ = glideFrames_;
        // A halt counts as followed only once it is seen done, so a mix that may have come before
        // it glides again on the next mix.
        if (done_.load() == started) {
            followed_ = started;
        }
    }
    for (int f = 0; f < frames && glideLeft_ > 0; ++f, --glideLeft_) {
        std::int16_t* frame = samples + static_cast<std::ptrdiff_t>(f) * channels_;
        for (int c = 0; c < channels_; ++c) {
            // Between the frame and the last one given out: within range.
            frame[c] = static_cast<std::int16_t>(frame[c] + offset_[static_cast<std::size_t>(c)] *
                                                                glideLeft_ / glideFrames_);
        }
    }
    // This is kept even when no glide runs, so a later halt steps from the frame that was actually
    // given out.
    const std::int16_t* lastFrame = samples + static_cast<std::ptrdiff_t>(frames - 1) * channels_;
    std::copy(lastFrame, lastFrame + channels_, last_.begin());
}

}  // namespace kit
