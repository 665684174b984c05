#include "kit/SignalWatch.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>

namespace kit {

namespace {

std::atomic<bool> signalRaised{false};
int wakePipe[2] = {-1, -1};
struct sigaction previousInt {};
struct sigaction previousTerm {};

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

}  // namespace

SignalWatch::~SignalWatch() { stop(); }

bool SignalWatch::raised() { return signalRaised.load(); }

bool SignalWatch::start(std::function<void()> callback) {
    stop();
    signalRaised.store(false);
    if (::pipe2(wakePipe, O_CLOEXEC) != 0) {
        wakePipe[0] = wakePipe[1] = -1;
        return false;
    }
    ::fcntl(wakePipe[1], F_SETFL, O_NONBLOCK);
    onSignal_ = std::move(callback);
    int readEnd = wakePipe[0];
    thread_ = std::thread([this, readEnd] {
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
    });
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, &previousInt);
    sigaction(SIGTERM, &action, &previousTerm);
    running_ = true;
    return true;
}

void SignalWatch::stop() {
    if (!running_) {
        return;
    }
    sigaction(SIGINT, &previousInt, nullptr);
    sigaction(SIGTERM, &previousTerm, nullptr);
    ssize_t ignored = ::write(wakePipe[1], &kStopByte, 1);
    (void)ignored;
    thread_.join();
    ::close(wakePipe[0]);
    ::close(wakePipe[1]);
    wakePipe[0] = wakePipe[1] = -1;
    onSignal_ = nullptr;
    running_ = false;
}

}  // namespace kit
