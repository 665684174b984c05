// Paces presents to exact 1/rate s deadlines by sleeping until each one on
// the monotonic clock (never spinning). Deadlines are counted from an
// origin, so rounding never drifts; after a stall longer than a frame the
// origin moves to now instead of rushing frames to catch up.
#pragma once

#include <cstdint>

namespace kit {

class FramePacer {
public:
    void reset(int framesPerSecond);
    // Sleeps until the next deadline.
    void wait();
    static std::int64_t nowNanoseconds();

private:
    std::int64_t origin_ = 0;
    std::int64_t frame_ = 0;
    int rate_ = 60;
};

}  // namespace kit
