// The system clock that the kit's waits and the pacing of presents sleep on.
#include <gtest/gtest.h>

#include <cstdint>

#include "kit/base/Clock.h"

namespace {

constexpr std::int64_t kMs = 1000000;

// Its time starts at zero when it is made; a sleep to a time on that scale
// never wakes before it.
TEST(SystemClock, NeverWakesBeforeTheTimeAsked) {
    kit::SystemClock clock;
    for (std::int64_t step : {kMs, 3 * kMs}) {
        std::int64_t until = clock.now() + step;
        clock.sleepUntil(until);
        EXPECT_GE(clock.now(), until) << step;
    }
}

}  // namespace
