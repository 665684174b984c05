// Runs test code in a forked copy of the test process, for what must not
// happen to the test process itself: giving up root, a private mount, a
// file-size limit, being killed.
//
//   test::ChildOutcome out = test::runChild([] { ...; return 0; });
//   EXPECT_EQ(out.code, 0) << out.output;
//
//   test::ChildProcess holder = test::startChild([] { ...; for (;;) ::pause(); });
//   ASSERT_...;              // a failure here still kills and reaps the child
//   holder.kill(SIGTERM);
//
// The child gets the test's working folder and ends with _exit, so no test
// framework code runs in it after the body.
#pragma once

#include <sys/types.h>

#include <csignal>
#include <functional>
#include <string>

namespace test {

// The exit code a child body returns when what it needs (root, a mount) is
// not available here; the test then skips.
constexpr int kChildSkipped = 77;

struct ChildOutcome {
    bool exited = false;  // ended by returning (or exit), not by a signal
    int code = -1;        // the exit code when exited
    int signal = 0;       // the signal that ended it otherwise
    std::string output;   // everything it wrote on standard output and error
};

// Runs body in a child and waits for it; body's result is the exit code.
ChildOutcome runChild(const std::function<int()>& body);

// A child started by startChild. Whichever way the test leaves the scope
// that holds it (a failed ASSERT returns early), a child still running is
// killed (SIGKILL) and waited for, so no process outlives its test.
class ChildProcess {
public:
    explicit ChildProcess(pid_t pid) : pid_(pid) {}
    ChildProcess(ChildProcess&& other) noexcept : pid_(other.pid_) { other.pid_ = -1; }
    ChildProcess& operator=(ChildProcess&& other) noexcept;
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess() { kill(SIGKILL); }

    // The process id; -1 when the fork failed or the child has been killed.
    pid_t pid() const { return pid_; }
    // Sends signal and waits for the child to end (nothing once it has).
    void kill(int signal);

private:
    pid_t pid_;
};

// Starts body in a child that runs until it is killed; its output is
// dropped.
ChildProcess startChild(const std::function<void()>& body);

// In a child body: says what is wrong on a line of its own ("FAULT: what")
// and counts it. The count starts at 0 in every child.
void childFault(const std::string& what);
// The faults a child body has said so far.
int childFaults();

// In a child body: gives the child a mount namespace of its own, with every
// mount private to it, so what it mounts next is seen by no other process.
// false when this machine does not allow it (it needs root).
bool enterPrivateMountNamespace();

}  // namespace test
