// Takes the click out of a halt. A sound that the mixer halts while it
// sounds (a tune stopped, or replaced by another on the one music stream)
// leaves the mix at once, mid-wave: the output steps by its last value, up
// to full scale, and a step is heard as a click. SDL2_mixer's own fades do
// not help: they set a channel's volume once a mix (about 23 ms), so a
// short fade steps just the same. Over the first mix after a halt, this
// glides the output from the last frame given out before it to the new mix
// in a few milliseconds, frame by frame: an offset of the step's height
// that falls linearly to nothing.
//
// The game's thread halts while the mixer's thread mixes, and SDL2_mixer
// does not let the kit take its lock, so the game's thread says when a halt
// starts and when it is done. The mixer mixes while holding its lock, which
// a halt needs: a mix that sees the halt done follows it; one that sees it
// started but not done may come before it, and glides too, over a step of
// one frame's own change, which is harmless.
#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

namespace kit {

class HaltSmoother {
public:
    static constexpr int kGlideMilliseconds = 8;

    HaltSmoother(int channels, int rate);

    // The game's thread, before and after a halt of sounds that sound.
    void haltStarting() { started_.fetch_add(1); }
    void haltDone() { done_.store(started_.load()); }

    // The mixer's thread: over each finished mix of `frames` interleaved
    // frames, before any stage that changes its level.
    void process(std::int16_t* samples, int frames);

private:
    std::atomic<unsigned> started_{0};
    std::atomic<unsigned> done_{0};
    unsigned followed_ = 0;  // the halts whose next mix has glided
    int channels_;
    int glideFrames_;
    int glideLeft_ = 0;
    std::vector<int> offset_;  // the step, a channel, when the glide began
    std::vector<int> last_;    // the last frame given out
};

}  // namespace kit
