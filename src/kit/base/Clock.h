// Time and sleep for the kit, in nanoseconds on a monotonic clock whose time
// starts at zero when the clock is made. The tick count, the waits and the
// pacing of presents all read one of these: the system's for the real
// program, a counter for the headless backend, a simulated one in tests.
#pragma once

#include <cstdint>

namespace kit {

class Clock {
public:
    virtual ~Clock() = default;
    virtual std::int64_t now() = 0;
    // Returns at time or later (at once when time has passed).
    virtual void sleepUntil(std::int64_t time) = 0;
};

// The system's monotonic clock; sleeps are the system's, never spinning, and
// a signal does not cut them short.
class SystemClock final : public Clock {
public:
    SystemClock();
    std::int64_t now() override;
    void sleepUntil(std::int64_t time) override;

private:
    std::int64_t origin_;
};

}  // namespace kit
