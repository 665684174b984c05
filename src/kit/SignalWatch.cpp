#include "kit/SignalWatch.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <system_error>

namespace kit {

namespace {

std::atomic<bool> signalRaised{false};
// Made once and kept open to the end of the process: a handler may write to
// it at any moment.
int wakePipe[2] = {-1, -1};

constexpr char kSignalByte = 's';
constexpr char kStopByte = 'q';

void onSignal(int) {
    signalRaised.store(true);
    int saved = errno;
    if (wakePipe[1] >= 0) {
        ssize_t ignored = ::write(wakePipe[1], &kSignalByte, 1);
        (void)ignored;
    }
    errno = saved;
}

void catchSignal(int number, bool keepIgnored) {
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
    if (wakePipe[0] >= 0) {
        return true;
    }
    if (::pipe2(wakePipe, O_CLOEXEC) != 0) {
        wakePipe[0] = wakePipe[1] = -1;
        return false;
    }
    // A burst of signals with nobody reading must not block the handler.
    ::fcntl(wakePipe[1], F_SETFL, O_NONBLOCK);
    catchSignal(SIGTERM, false);
    catchSignal(SIGINT, true);
    catchSignal(SIGHUP, true);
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
