#include "kit/FramePacer.h"

#include <cerrno>
#include <ctime>

namespace kit {

namespace {
constexpr std::int64_t kSecond = 1000000000;
}

std::int64_t FramePacer::nowNanoseconds() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<std::int64_t>(t.tv_sec) * kSecond + t.tv_nsec;
}

void FramePacer::reset(int framesPerSecond) {
    rate_ = framesPerSecond > 0 ? framesPerSecond : 60;
    origin_ = nowNanoseconds();
    frame_ = 0;
}

void FramePacer::wait() {
    ++frame_;
    std::int64_t deadline = origin_ + frame_ * kSecond / rate_;
    std::int64_t now = nowNanoseconds();
    if (now - deadline > kSecond / rate_) {
        origin_ = now;
        frame_ = 0;
        return;
    }
    timespec until{};
    until.tv_sec = static_cast<time_t>(deadline / kSecond);
    until.tv_nsec = static_cast<long>(deadline % kSecond);
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) == EINTR) {
    }
}

}  // namespace kit
