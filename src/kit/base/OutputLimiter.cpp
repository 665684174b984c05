#include "kit/base/OutputLimiter.h"

#include <algorithm>
#include <cmath>

namespace kit {

OutputLimiter::OutputLimiter(int channels, int rate)
    : channels_(std::clamp(channels, 1, kMaxChannels)),
      rise_(1.0 - std::exp(-1.0 / (0.05 * std::max(rate, 1)))) {
    need_.fill(1.0);
    gains_.fill(1.0);
}

// With the newest frame n: the least need over the last kLookAhead frames,
// let back up slowly, averaged over the last kLookAhead frames, is the gain
// of frame n - kLookAhead + 1, the oldest still held. Every value in that
// average covers that frame's own need, so the frame never passes the
// ceiling.
void OutputLimiter::process(std::int16_t* samples, int frames) {
    for (int f = 0; f < frames; ++f) {
        std::int16_t* frame = samples + static_cast<long>(f) * channels_;
        at_ = (at_ + 1) % kLookAhead;
        double loudest = 0.0;
        for (int c = 0; c < channels_; ++c) {
            const double v = static_cast<double>(frame[c]) * kHeadroom;
            delayed_[static_cast<std::size_t>(at_)][static_cast<std::size_t>(c)] = v;
            loudest = std::max(loudest, std::fabs(v));
        }
        need_[static_cast<std::size_t>(at_)] = loudest > kCeiling ? kCeiling / loudest : 1.0;
        const double least = *std::min_element(need_.begin(), need_.end());
        held_ = std::min(least, held_ + (1.0 - held_) * rise_);
        sum_ += held_ - gains_[static_cast<std::size_t>(at_)];
        gains_[static_cast<std::size_t>(at_)] = held_;
        const double gain = std::min(1.0, sum_ / kLookAhead);
        // Out goes the oldest frame still in the ring.
        const auto& out = delayed_[static_cast<std::size_t>((at_ + 1) % kLookAhead)];
        for (int c = 0; c < channels_; ++c) {
            const double v = std::clamp(out[static_cast<std::size_t>(c)] * gain, -kCeiling, kCeiling);
            frame[c] = static_cast<std::int16_t>(std::lround(v));
        }
    }
}

}  // namespace kit
