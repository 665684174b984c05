/*
 * Runs test code in a forked child of the test process. runChild collects the child's standard
 * output and error through a pipe until the child closes it, then reaps the child and reports how
 * it ended. startChild leaves the child running with its output sent to /dev/null, and the
 * returned ChildProcess kills and reaps it. The fault count is kept per process: it is reset in
 * each child, raised by childFault and read by childFaults.
 */
#include "support/ChildProcess.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>

namespace test {

namespace {

int faultsSaid = 0;

}  // namespace

ChildOutcome runChild(const std::function<int()>& body) {
    ChildOutcome outcome;
    int pipeEnds[2];
    // O_CLOEXEC keeps the pipe ends from passing into any program the child execs.
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0) {
        outcome.output = "cannot make a pipe";
        return outcome;
    }
    // Flushing before the fork keeps text still buffered in the parent from being written a second
    // time by the child.
    std::fflush(nullptr);
    pid_t pid = ::fork();
    if (pid < 0) {
        ::close(pipeEnds[0]);
        ::close(pipeEnds[1]);
        outcome.output = "cannot fork";
        return outcome;
    }
    if (pid == 0) {
        // The child inherits the parent's count, so it starts again from 0.
        faultsSaid = 0;
        ::dup2(pipeEnds[1], STDOUT_FILENO);
        ::dup2(pipeEnds[1], STDERR_FILENO);
        int code = body();
        // _exit skips stdio's flush at exit, so the child's buffered output is pushed into the
        // pipe here.
        std::fflush(nullptr);
        ::_exit(code);
    }
    ::close(pipeEnds[1]);
    char block[4096];
    for (;;) {
        ssize_t got = ::read(pipeEnds[0], block, sizeof block);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        // With the parent's write end closed, read returns 0 only once the child and any process
        // it started have closed theirs.
        if (got <= 0) {
            break;
        }
        outcome.output.append(block, static_cast<std::size_t>(got));
    }
    ::close(pipeEnds[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    outcome.exited = WIFEXITED(status);
    // A child ended by a signal has no exit code and gets -1.
    outcome.code = outcome.exited ? WEXITSTATUS(status) : -1;
    outcome.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    return outcome;
}

ChildProcess& ChildProcess::operator=(ChildProcess&& other) noexcept {
    if (this != &other) {
        // The child this object held is killed and reaped before another child is taken over.
        kill(SIGKILL);
        pid_ = other.pid_;
        other.pid_ = -1;
    }
    return *this;
}

void ChildProcess::kill(int signal) {
    // A pid of -1 (failed fork or already reaped) means there is nothing to signal.
    if (pid_ <= 0) {
        return;
    }
    ::kill(pid_, signal);
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    // Reaped: the id may be given to another process now.
    pid_ = -1;
}

ChildProcess startChild(const std::function<void()>& body) {
    std::fflush(nullptr);
    pid_t pid = ::fork();
    // A failed fork returns -1, which the ChildProcess takes as having no child to kill.
    if (pid == 0) {
        faultsSaid = 0;
        int devNull = ::open("/dev/null", O_WRONLY);
        ::dup2(devNull, STDOUT_FILENO);
        ::dup2(devNull, STDERR_FILENO);
        body();
        ::_exit(0);
    }
    return ChildProcess(pid);
}

void childFault(const std::string& what) {
    // At once, so the line is not lost if the child is killed later.
    std::printf("FAULT: %s\n", what.c_str());
    std::fflush(stdout);
    ++faultsSaid;
}

int childFaults() { return faultsSaid; }

bool enterPrivateMountNamespace() {
    // unshare alone leaves mounts shared with the parent namespace; remounting / recursively as
    // private stops mounts from spreading either way.
    return ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

}  // namespace test
