#include "kit/sdl/SignalWatch.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <initializer_list>
#include <system_error>

#include "kit/base/WaitNote.h"

namespace kit {

namespace {

std::atomic<bool> signalRaised{false};
// Made once and kept open to the end of the process: a handler may write to
// it at any moment.
int wakePipe[2] = {-1, -1};
// SIGALRM was ignored when the handlers were installed (the starting
// process set it so); an alarm from outside stays ignored then.
bool alarmIgnored = false;

constexpr char kSignalByte = 's';
constexpr char kStopByte = 'q';

// How long the program has to end after the first quit signal: far more
// than the longest frame, a save or the loading of one file take. A program
// still there by then is stuck where the signal cannot reach it (waiting
// for a display that does not answer, or paused without the helper thread
// that would wake it) and is ended at once: every save replaces its file
// whole, so ending midway loses nothing.
constexpr unsigned kQuitGraceSeconds = 5;

void onSignal(int) {
    int saved = errno;
    if (!signalRaised.exchange(true)) {
        ::alarm(kQuitGraceSeconds);
    }
    if (wakePipe[1] >= 0) {
        ssize_t ignored = ::write(wakePipe[1], &kSignalByte, 1);
        (void)ignored;
    }
    errno = saved;
}

// The alarm of the first quit signal went off: the program could not end in
// time. Only what is safe inside a handler: the line is put together on the
// stack from string literals (what the main thread noted it waits on, read
// from a lock-free atomic), written with one write, then _exit. An alarm
// that no quit signal set (sent from outside) does what it did before the
// handler was there: nothing when it was ignored, else it ends the program.
void onQuitOverdue(int number) {
    if (!signalRaised.load()) {
        if (!alarmIgnored) {
            ::signal(number, SIG_DFL);
            ::raise(number);
        }
        return;
    }
    // What held the program up, as the main thread noted it last.
    const char* what = WaitNote::now();
    char line[256];
    std::size_t length = 0;
    for (const char* part :
         {"lumbara: the program could not end in time after a quit signal (",
          what != nullptr ? "it was waiting for " : "it was held up outside the display and the saves",
          what != nullptr ? what : "", "); ending now\n"}) {
        for (; *part != '\0' && length < sizeof line; ++part) {
            line[length++] = *part;
        }
    }
    ssize_t ignored = ::write(STDERR_FILENO, line, length);
    (void)ignored;
    ::_exit(1);
}

// A standard stream (0, 1 or 2) that whoever started the program closed is
// opened on /dev/null, before the program opens anything: otherwise the
// next file, pipe or connection it opens takes that number, and a message
// for standard error would be written into it (into the signal pipe, a
// message read as a quit).
void openClosedStandardStreams() {
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) {
            continue;
        }
        // The lowest free number, which is fd: those below it are open now.
        int opened = ::open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
        if (opened > fd) {
            ::dup2(opened, fd);
            ::close(opened);
        }
    }
}

// Installs the quit handler for the signal and adds it to caught.
void catchSignal(int number, bool keepIgnored, sigset_t* caught) {
    struct sigaction previous {};
    sigaction(number, nullptr, &previous);
    if (keepIgnored && previous.sa_handler == SIG_IGN) {
        return;
    }
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(number, &action, nullptr);
    sigaddset(caught, number);
}

}  // namespace

SignalWatch::~SignalWatch() { stop(); }

bool SignalWatch::raised() { return signalRaised.load(); }

bool SignalWatch::install() {
    // Standard error may be a pipe whose reader has gone (a launcher that
    // closed its end, `lumbara 2>&1 | head -1`): a message written there
    // fails and is lost, and the game plays on instead of dying of SIGPIPE.
    // The game writes to no other pipe.
    std::signal(SIGPIPE, SIG_IGN);
    // Likewise a write past the file-size limit (ulimit -f) fails (a save
    // that meets it says so, a log line is lost) instead of the signal
    // ending the game in the middle of it.
    std::signal(SIGXFSZ, SIG_IGN);
    if (wakePipe[0] >= 0) {
        return true;
    }
    openClosedStandardStreams();
    if (::pipe2(wakePipe, O_CLOEXEC) != 0) {
        wakePipe[0] = wakePipe[1] = -1;
        return false;
    }
    // A burst of signals with nobody reading must not block the handler.
    ::fcntl(wakePipe[1], F_SETFL, O_NONBLOCK);
    sigset_t caught;
    sigemptyset(&caught);
    catchSignal(SIGTERM, false, &caught);
    catchSignal(SIGINT, true, &caught);
    catchSignal(SIGHUP, true, &caught);
    struct sigaction overdue {};
    overdue.sa_handler = onQuitOverdue;
    sigemptyset(&overdue.sa_mask);
    struct sigaction previous {};
    sigaction(SIGALRM, &overdue, &previous);
    alarmIgnored = previous.sa_handler == SIG_IGN;
    sigaddset(&caught, SIGALRM);
    // The program may have been started with them blocked (a launcher's
    // signal mask is inherited): held back, a quit would never be seen.
    pthread_sigmask(SIG_UNBLOCK, &caught, nullptr);
    return true;
}

bool SignalWatch::start(std::function<void()> callback) {
    stop();
    if (!install()) {
        return false;
    }
    onSignal_ = std::move(callback);
    int readEnd = wakePipe[0];
    try {
        thread_ = std::thread([this, readEnd] { watch(readEnd); });
    } catch (const std::system_error&) {
        // No thread to be had (memory or the thread limit ran out): the
        // signals still set the flag that processMessages reads.
        onSignal_ = nullptr;
        return false;
    }
    running_ = true;
    if (raised()) {
        ssize_t ignored = ::write(wakePipe[1], &kSignalByte, 1);
        (void)ignored;
    }
    return true;
}

void SignalWatch::watch(int readEnd) {
    char byte = 0;
    for (;;) {
        ssize_t got = ::read(readEnd, &byte, 1);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0 || byte == kStopByte) {
            return;
        }
        if (onSignal_) {
            onSignal_();
        }
    }
}

void SignalWatch::stop() {
    if (!running_) {
        return;
    }
    ssize_t ignored = ::write(wakePipe[1], &kStopByte, 1);
    (void)ignored;
    thread_.join();
    onSignal_ = nullptr;
    running_ = false;
}

}  // namespace kit
