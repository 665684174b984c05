/*
 * Implements the backend's KitWatch and CutWatch callbacks: it keeps a capped log, remembers the
 * attached screen and image store, and clears per-run state at start and end. It also raises a
 * quit after a matching file load and gathers image cuts into a set.
 */
#include "support/headless/HeadlessBackend.h"

namespace kit {

HeadlessBackend& HeadlessBackend::instance() {
    // A function-local static, built on first use, so there is exactly one per program.
    static HeadlessBackend backend;
    return backend;
}

void HeadlessBackend::line(const std::string& text) {
    // Once the cap is reached, new lines are dropped and the earliest lines are kept.
    if (logLines_.size() < kMaxLogLines) {
        logLines_.push_back(text);
    }
}

void HeadlessBackend::attached(const Surface& backBuffer, const ImageStore& images) {
    backBuffer_ = &backBuffer;
    images_ = &images;
}

void HeadlessBackend::starting() {
    logLines_.clear();
    // Clearing the Backend's watch pointer is what switches cut recording off.
    backend_.cutWatch = nullptr;
    cuts_.clear();
}

void HeadlessBackend::ended() {
    // The end puts the tick count back to 0 and turns off the lock and the quit-on-load part.
    clock.set(0);
    backend_.takesLock = false;
    backend_.cutWatch = nullptr;
    cuts_.clear();
    quitWhileLoading_.clear();
}

void HeadlessBackend::fileLoaded(const char* path) {
    if (!quitWhileLoading_.empty() && path != nullptr &&
        std::string(path).find(quitWhileLoading_) != std::string::npos) {
        video.requestQuit();
    }
}

void HeadlessBackend::imageCut(int image, int x, int y, int w, int h, int blendMode, int parameter) {
    // Because cuts are kept in a set, repeating an identical cut stores it only once.
    cuts_.insert({image, x, y, w, h, blendMode, parameter});
}

}  // namespace kit
