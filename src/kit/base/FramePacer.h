// Paces presents to exact 1/rate s deadlines by sleeping until each one on
// the Clock it is given (never spinning): the system's monotonic clock in the
// program, simulated time in the tests. Deadlines are counted from an
// origin, so rounding never drifts; after a stall longer than a frame the
// origin moves to now instead of rushing frames to catch up.
//
// The deadlines hold on every display, with or without vsync: a frame is
// never presented before its deadline, so a display faster than the frame
// rate (or one whose rate changed unnoticed) cannot speed the game up. Vsync
// is added only where the display runs at the frame rate, where it shows
// each frame whole at the same point of the display's cycle.
#pragma once

#include <cstdint>

#include "kit/base/Clock.h"

namespace kit {

class FramePacer {
public:
    // The program paces on the system's clock; tests on simulated time.
    explicit FramePacer(Clock& clock) : clock_(&clock) {}

    // Starts the deadlines afresh at the given frame rate (60 when not
    // positive). vsyncPossible: whether the renderer can wait for the
    // vertical blank at all; vsync starts off.
    void reset(int framesPerSecond, bool vsyncPossible);
    // Chooses vsync for a display refreshing at refreshHz (0: unknown): on
    // only when it is possible and the display runs at the frame rate
    // (within 1 Hz). Called at start and whenever the window's display or
    // its mode may have changed; true when the choice changed.
    bool chooseVsyncFor(int refreshHz);
    // The renderer did not take vsync: it stays off from now on.
    void vsyncRefused();
    bool vsync() const { return vsync_; }
    // The frame rate the deadlines follow.
    int rate() const { return rate_; }

    // Before every present: sleeps until the frame's deadline.
    void wait();

private:
    Clock* clock_;
    std::int64_t origin_ = 0;
    std::int64_t frame_ = 0;
    int rate_ = 60;
    bool vsyncPossible_ = false;
    bool vsync_ = false;
};

}  // namespace kit
