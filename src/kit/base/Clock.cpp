/*
 * SystemClock reads CLOCK_MONOTONIC in nanoseconds and subtracts the reading taken at
 * construction, so its time starts at zero; sleepUntil adds that origin back to sleep to an
 * absolute deadline.
 */
#include "kit/base/Clock.h"

#include <cerrno>
#include <ctime>

namespace kit {

namespace {

constexpr std::int64_t kSecond = 1000000000;

std::int64_t monotonicNow() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<std::int64_t>(t.tv_sec) * kSecond + t.tv_nsec;
}

}  // namespace

SystemClock::SystemClock() : origin_(monotonicNow()) {}

std::int64_t SystemClock::now() { return monotonicNow() - origin_; }

void SystemClock::sleepUntil(std::int64_t time) {
    std::int64_t until = origin_ + time;
    timespec t{};
    t.tv_sec = static_cast<time_t>(until / kSecond);
    t.tv_nsec = static_cast<long>(until % kSecond);
    // Because the deadline is absolute, a sleep cut short by a signal can resume without drift,
    // and a deadline that has already passed returns at once.
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &t, nullptr) == EINTR) {
    }
}

}  // namespace kit
