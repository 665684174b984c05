/*
 * Paces frames against a replaceable Clock, with systemClock as the real monotonic one. reset
 * fixes the rate and the origin, wait counts frames from that origin, and chooseVsyncFor and
 * vsyncRefused track whether vsync is wanted.
 */
#include "kit/FramePacer.h"

#include <cerrno>
#include <cstdlib>
#include <ctime>

namespace kit {

namespace {

constexpr std::int64_t kSecond = 1000000000;

class SystemClock : public FramePacer::Clock {
public:
    std::int64_t now() override { return FramePacer::nowNanoseconds(); }
    void sleepUntil(std::int64_t time) override {
        timespec until{};
        until.tv_sec = static_cast<time_t>(time / kSecond);
        until.tv_nsec = static_cast<long>(time % kSecond);
        // An absolute deadline lets the sleep resume after a signal without lengthening it.
        while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) == EINTR) {
        }
    }
};

}  // namespace

FramePacer::Clock& FramePacer::systemClock() {
    static SystemClock clock;
    return clock;
}

std::int64_t FramePacer::nowNanoseconds() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<std::int64_t>(t.tv_sec) * kSecond + t.tv_nsec;
}

void FramePacer::reset(int framesPerSecond, bool vsyncPossible) {
    // Zero or negative falls back to 60, which also keeps wait from dividing by zero.
    rate_ = framesPerSecond > 0 ? framesPerSecond : 60;
    origin_ = clock_->now();
    frame_ = 0;
    vsyncPossible_ = vsyncPossible;
    vsync_ = false;
}

bool FramePacer::chooseVsyncFor(int refreshHz) {
    // At rate 60, a 59 or 61 Hz display wants vsync; 75 Hz does not.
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
    // At 60 frames a second frame 3 is due at origin + 50,000,000 ns; multiplying before dividing
    // keeps every deadline exact.
    std::int64_t deadline = origin_ + frame_ * kSecond / rate_;
    std::int64_t now = clock_->now();
    // More than one frame late: restart from now rather than skip sleeps to catch up.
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
