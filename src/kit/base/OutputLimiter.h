// The last stage of the sound output: a look-ahead peak limiter over the
// mixed 16-bit frames. SDL2_mixer holds every partial sum to the 16-bit
// range as it adds its channels, so the channels are mixed at half their
// level (kHeadroom) to leave room for loud moments, and the limiter puts the
// level back: it doubles each frame and lowers the gain smoothly, ahead of
// time, wherever that would pass its ceiling, so the output never clips.
// Its look-ahead delays the sound by under a millisecond.
#pragma once

#include <array>
#include <cstdint>

namespace kit {

class OutputLimiter {
public:
    // The level the mixer's channels are set to, as a share of their own.
    static constexpr int kHeadroom = 2;
    // The largest magnitude the limiter lets out (about -0.3 dBFS).
    static constexpr double kCeiling = 31800.0;

    explicit OutputLimiter(int channels = 2, int rate = 44100);

    int channels() const { return channels_; }
    // Limits `frames` interleaved frames of the mix in place.
    void process(std::int16_t* samples, int frames);

private:
    static constexpr int kLookAhead = 32;
    static constexpr int kMaxChannels = 8;

    int channels_;
    double rise_;  // how far the gain moves back up toward 1 each frame
    double held_ = 1.0;
    double sum_ = kLookAhead;  // of the last kLookAhead held gains
    int at_ = 0;               // ring position of the newest frame
    std::array<double, kLookAhead> need_{};
    std::array<double, kLookAhead> gains_{};
    std::array<std::array<double, kMaxChannels>, kLookAhead> delayed_{};
};

}  // namespace kit
