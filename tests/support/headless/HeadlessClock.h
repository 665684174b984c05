// The headless backend's clock: a counter that tests may set and that sleeps
// move forward at once, so nothing ever waits.
#pragma once

#include <cstdint>

#include "kit/base/Clock.h"

namespace kit {

class HeadlessClock final : public Clock {
public:
    std::int64_t now() override { return now_; }
    void sleepUntil(std::int64_t time) override {
        if (time > now_) {
            now_ = time;
        }
    }
    void set(std::int64_t time) { now_ = time; }

private:
    std::int64_t now_ = 0;
};

}  // namespace kit
