// Turns SIGINT, SIGHUP and SIGTERM into a quit request, installed once for
// the whole run and as early as the program likes, so that a quit at any
// moment lets the game finish what it is doing; with a 5 s watchdog for a
// program stuck where the request cannot reach it, which names what held
// it up (WaitNote). It also keeps the signals and streams that the system
// brings on the program's own writes (SIGPIPE, SIGXFSZ, a closed standard
// stream) from ending it. What the player meets in each case is told in
// docs/files.md.
//
// The handler only sets the flag and writes one byte to a pipe (both safe
// inside a handler); while the kit runs (start to stop), a helper thread
// reads the pipe and runs the callback, which may then wake a thread that is
// blocked waiting for window events.
#pragma once

#include <functional>
#include <thread>

namespace kit {

class SignalWatch {
public:
    ~SignalWatch();
    // Opens closed standard streams on /dev/null, installs the handlers and
    // ignores SIGPIPE and SIGXFSZ, once; false when the pipe cannot be made.
    static bool install();
    // Installs the handlers if need be and starts the helper thread;
    // onSignal runs on it after each signal, and at once when a signal came
    // before. false when the pipe or thread cannot be made.
    bool start(std::function<void()> onSignal);
    // Stops the helper thread; the handlers stay.
    void stop();
    // Whether a signal arrived since the handlers were installed.
    static bool raised();

private:
    // The helper thread's work: runs the callback for each signal byte on
    // the pipe, until the stop byte.
    void watch(int readEnd);

    std::thread thread_;
    std::function<void()> onSignal_;
    bool running_ = false;
};

}  // namespace kit
