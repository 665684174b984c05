// What the program's main thread is waiting on now, for the line of the
// quit watchdog (SignalWatch): a program that cannot end in time after a
// quit signal says whether the display or the disk held it up. A note is
// set for the life of a guard around the calls that may wait (the present
// and the window's messages, a save's writes), and read inside a signal
// handler: it is a lock-free atomic pointer to a string literal.
#pragma once

#include <atomic>

namespace kit {

class WaitNote {
public:
    static constexpr const char* kDisplay = "the display";
    static constexpr const char* kSave = "the disk, saving the rankings or settings";

    // Notes what (a string literal) until the guard ends; the note before it
    // comes back then.
    explicit WaitNote(const char* what) noexcept;
    ~WaitNote();
    WaitNote(const WaitNote&) = delete;
    WaitNote& operator=(const WaitNote&) = delete;

    // What the main thread waits on now; nullptr when nothing is noted.
    // Safe inside a signal handler.
    static const char* now() noexcept { return note_.load(std::memory_order_relaxed); }

private:
    static std::atomic<const char*> note_;
    static_assert(std::atomic<const char*>::is_always_lock_free, "read inside a signal handler");
    const char* previous_;
};

}  // namespace kit
