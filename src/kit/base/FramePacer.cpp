/*
 * Counts frames from an origin on the given clock and sleeps until each frame's deadline; reset
 * must come before wait, and its positive rate keeps wait's division by rate from ever meeting
 * zero.
 */
#include "kit/base/FramePacer.h"

#include <cstdlib>

namespace kit {

namespace {

constexpr std::int64_t kSecond = 1000000000;

}  // namespace

void FramePacer::reset(int framesPerSecond, bool vsyncPossible) {
    rate_ = framesPerSecond > 0 ? framesPerSecond : 60;
    origin_ = clock_->now();
    frame_ = 0;
    vsyncPossible_ = vsyncPossible;
    vsync_ = false;
}

bool FramePacer::chooseVsyncFor(int refreshHz) {
    bool want = vsyncPossible_ && refreshHz > 0 && std::abs(refreshHz - rate_) <= 1;
    bool changed = want != vsync_;
    vsync_ = want;
    return changed;
}

void FramePacer::vsyncRefused() {
    vsyncPossible_ = false;
    vsync_ = false;
}

void FramePacer::wait() {
    ++frame_;
    // Multiplying before dividing keeps rounding from adding up: at 60 fps, frame 3 falls due at
    // origin + 3 * 1e9 / 60 = origin + 50,000,000 ns.
    std::int64_t deadline = origin_ + frame_ * kSecond / rate_;
    std::int64_t now = clock_->now();
    // When more than a frame late, it restarts the count from now and skips the sleep, so late
    // frames never go out back to back.
    if (now - deadline > kSecond / rate_) {
        origin_ = now;
        frame_ = 0;
        return;
    }
    if (now < deadline) {
        clock_->sleepUntil(deadline);
    }
}

}  // namespace kit
