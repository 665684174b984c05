// The pacing of the real window's presents, run on simulated time: a clock
// whose sleeps wake a little late, frames that take a few milliseconds of
// work, and a display whose vertical blank holds a present when vsync is on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "kit/base/FramePacer.h"

namespace {

constexpr std::int64_t kMs = 1000000;
constexpr std::int64_t kSecond = 1000 * kMs;

// A small deterministic spread of values in [0, range).
class Spread {
public:
    std::int64_t next(std::int64_t range) {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<std::int64_t>((state_ >> 33) % static_cast<std::uint64_t>(range));
    }

private:
    std::uint64_t state_ = 12345;
};

// Sleeps wake up to half a millisecond late, as a loaded system's do.
class SimulatedClock : public kit::Clock {
public:
    std::int64_t now() override { return time; }
    void sleepUntil(std::int64_t until) override { time = std::max(time, until + spread.next(kMs / 2)); }

    std::int64_t time = 0;
    Spread spread;
};

// A display refreshing at hz (0: none known); with vsync a present waits for
// its next vertical blank.
struct SimulatedDisplay {
    double hz = 60.0;
    int reportedHz = 60;
    std::int64_t phase = 3 * kMs;

    void present(SimulatedClock& clock, bool vsync) const {
        if (!vsync || hz <= 0.0) {
            return;
        }
        double period = 1e9 / hz;
        double blanks = std::ceil(static_cast<double>(clock.time - phase) / period);
        clock.time = std::max(clock.time, phase + static_cast<std::int64_t>(blanks * period));
    }
};

// What changes on the way: at atSecond the display becomes next, and the
// pacer is told when noticed.
struct Change {
    double atSecond = -1.0;
    SimulatedDisplay next;
    bool noticed = true;
};

// What a run leaves: the time of every present, and whether the pacer had
// vsync on at the end.
struct Outcome {
    std::vector<std::int64_t> presents;
    bool vsync = false;
};

// Runs the frame loop for the given seconds as the window does: the frame's
// work, the pacer's wait, the present. A frame that starts at stallAt
// works for stallFor instead.
Outcome run(SimulatedDisplay display, double seconds, Change change = {}, std::int64_t stallAt = -1,
            std::int64_t stallFor = 0) {
    SimulatedClock clock;
    kit::FramePacer pacer(clock);
    pacer.reset(60, true);
    pacer.chooseVsyncFor(display.reportedHz);
    std::vector<std::int64_t> presents;
    bool changed = false;
    bool stalled = false;
    Spread work;
    while (clock.time < static_cast<std::int64_t>(seconds * kSecond)) {
        if (!changed && change.atSecond >= 0.0 && clock.time >= change.atSecond * kSecond) {
            changed = true;
            display = change.next;
            if (change.noticed) {
                pacer.chooseVsyncFor(display.reportedHz);
            }
        }
        if (!stalled && stallAt >= 0 && clock.time >= stallAt) {
            stalled = true;
            clock.time += stallFor;
        }
        clock.time += 2 * kMs + work.next(6 * kMs);
        pacer.wait();
        display.present(clock, pacer.vsync());
        presents.push_back(clock.time);
    }
    return {presents, pacer.vsync()};
}

long presentsBetween(const std::vector<std::int64_t>& presents, std::int64_t from, std::int64_t to) {
    return std::count_if(presents.begin(), presents.end(),
                         [&](std::int64_t t) { return t >= from && t < to; });
}

// The shortest time between two presents in [first, last).
std::int64_t closest(std::vector<std::int64_t>::const_iterator first,
                     std::vector<std::int64_t>::const_iterator last) {
    std::int64_t shortest = kSecond;
    for (auto it = first + 1; it < last; ++it) {
        shortest = std::min(shortest, *it - *(it - 1));
    }
    return shortest;
}

SimulatedDisplay at(double hz, int reportedHz) {
    SimulatedDisplay display;
    display.hz = hz;
    display.reportedHz = reportedHz;
    return display;
}

// Over a minute the game presents 60 frames a second on every display, and
// every single second holds 59 to 61 of them, whatever the display's rate,
// whether it is known, and when it changes with or without notice.
TEST(FramePacer, SixtyFramesASecondOnEveryDisplay) {
    struct Case {
        const char* name;
        SimulatedDisplay display;
        Change change;
        bool vsyncAtEnd;
    };
    const Case cases[] = {
        {"60 Hz", at(60.0, 60), {}, true},
        {"59.94 Hz", at(59.94, 59), {}, true},
        {"75 Hz", at(75.0, 75), {}, false},
        {"144 Hz", at(144.0, 144), {}, false},
        {"rate unknown", at(60.0, 0), {}, false},
        {"60 then 144 Hz, noticed", at(60.0, 60), {30.0, at(144.0, 144), true}, false},
        {"60 then 144 Hz, unnoticed", at(60.0, 60), {30.0, at(144.0, 144), false}, true},
        {"144 then 60 Hz, noticed", at(144.0, 144), {30.0, at(60.0, 60), true}, true},
    };
    for (const Case& c : cases) {
        Outcome result = run(c.display, 61.0, c.change);
        EXPECT_EQ(result.vsync, c.vsyncAtEnd) << c.name;
        const std::vector<std::int64_t>& presents = result.presents;
        double rate = presentsBetween(presents, kSecond, 61 * kSecond) / 60.0;
        EXPECT_NEAR(rate, 60.0, 0.5) << c.name;
        long fewest = presentsBetween(presents, kSecond, 2 * kSecond);
        long most = fewest;
        for (int s = 2; s < 61; ++s) {
            long count = presentsBetween(presents, s * kSecond, (s + 1) * kSecond);
            fewest = std::min(fewest, count);
            most = std::max(most, count);
        }
        EXPECT_GE(fewest, 59) << c.name;
        EXPECT_LE(most, 61) << c.name;
        // Frames are never rushed: no two presents closer than a vertical
        // blank of the fastest display here, 144 Hz.
        EXPECT_GE(closest(presents.cbegin(), presents.cend()), kSecond / 144) << c.name;
    }
}

// A frame that takes a whole second is not caught up afterwards: the
// deadlines start afresh, and the next frames come at the usual spacing.
TEST(FramePacer, AStallIsNotCaughtUpInABurst) {
    for (const SimulatedDisplay& display : {at(60.0, 60), at(144.0, 144), at(60.0, 0)}) {
        std::vector<std::int64_t> presents = run(display, 20.0, {}, 10 * kSecond, kSecond).presents;
        auto after = std::find_if(presents.cbegin(), presents.cend(),
                                  [](std::int64_t t) { return t >= 11 * kSecond; });
        ASSERT_NE(after, presents.cend());
        std::int64_t resumed = *after;
        EXPECT_LE(presentsBetween(presents, resumed, resumed + kSecond), 61) << display.hz;
        EXPECT_GE(closest(after, presents.cend()), 16 * kMs) << display.hz;
        EXPECT_NEAR(presentsBetween(presents, resumed + kSecond, resumed + 8 * kSecond) / 7.0, 60.0, 0.5)
            << display.hz;
    }
}

// Vsync is used only where the renderer can do it and the display runs at
// the frame rate; a refusal keeps it off for good.
TEST(FramePacer, VsyncOnlyOnADisplayAtTheFrameRate) {
    SimulatedClock clock;
    kit::FramePacer pacer(clock);
    pacer.reset(60, true);
    struct Step {
        int hz;
        bool vsync;
        bool changed;
    };
    const Step steps[] = {{60, true, true},  {61, true, false},   {59, true, false}, {144, false, true},
                          {0, false, false}, {120, false, false}, {60, true, true}};
    for (const Step& s : steps) {
        EXPECT_EQ(pacer.chooseVsyncFor(s.hz), s.changed) << s.hz;
        EXPECT_EQ(pacer.vsync(), s.vsync) << s.hz;
    }
    pacer.vsyncRefused();
    EXPECT_FALSE(pacer.vsync());
    EXPECT_FALSE(pacer.chooseVsyncFor(60));
    pacer.reset(60, false);
    EXPECT_FALSE(pacer.chooseVsyncFor(60));
    EXPECT_FALSE(pacer.vsync());
}

}  // namespace
