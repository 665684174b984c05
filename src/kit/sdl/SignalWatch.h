// Turns SIGINT, SIGHUP and SIGTERM into a quit request. The handlers are
// installed once for the whole run of the program, as early as it likes
// (install), and stay: a signal at any moment after that, before the window
// opens, during loading or while the kit ends, only sets a flag, so the game
// finishes what it is doing and ends with code 0. SIGINT and SIGHUP that the
// starting process set to be ignored (nohup, a shell's background job) stay
// ignored; those caught are unblocked, should the program have been started
// with them blocked. A program that has not ended 5 s after the first of
// them is stuck where the flag cannot reach it (a display that does not
// answer, a save to a disk that does not): it is ended then, with code 1 and
// one line on standard error that names what held it up (WaitNote).
// SIGPIPE and SIGXFSZ are ignored from then on: a message on a standard
// error nobody reads any more is dropped, a write past the file-size limit
// fails, and the game goes on. A standard stream that was closed is opened
// on /dev/null first, so that nothing the program opens takes its number.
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
