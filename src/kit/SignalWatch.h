// Turns SIGINT and SIGTERM into a quit request. The handler only sets a
// flag and writes one byte to a pipe (both safe inside a handler); a helper
// thread reads the pipe and runs the callback, which may then wake a thread
// that is blocked waiting for window events.
#pragma once

#include <functional>
#include <thread>

namespace kit {

class SignalWatch {
public:
    ~SignalWatch();
    // Installs the handlers; onSignal runs on the helper thread after each
    // signal. false when the pipe or thread cannot be made.
    bool start(std::function<void()> onSignal);
    // Restores the previous handlers and stops the helper thread.
    void stop();
    // Whether a signal arrived since start.
    static bool raised();

private:
    std::thread thread_;
    std::function<void()> onSignal_;
    bool running_ = false;
};

}  // namespace kit
