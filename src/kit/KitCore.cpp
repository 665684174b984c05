// Placeholder core: every operation accepted, nothing shown. Replaced by the
// real window, screen and image store.
#include "kit/Headless.h"
#include "kit/KitInternal.h"

namespace kit {
namespace {
Backend backend_ = Backend::Sdl;
bool started_ = false;
}  // namespace

void selectBackend(Backend backend) { backend_ = backend; }
Backend currentBackend() { return backend_; }
void setHardwareTextures(bool) {}
void setVideoMemoryImages(bool) {}
void setHardwareScreen(bool) {}
int setScreenMode(int, int, int, int) { return 0; }
void setWindowScale(double) {}
void setLogging(int) {}
void setWindowTitle(const char*) {}
void setWindowed(bool) {}
int start() {
    started_ = true;
    detail::startInput(backend_);
    detail::startSound(backend_);
    return 0;
}
void end() {
    detail::endSound();
    detail::endInput();
    started_ = false;
}
bool isStarted() { return started_; }
int processMessages() { return 0; }
void waitMilliseconds(int) {}
std::uint32_t tickCount() { return 0; }
void logLine(const char*) {}
void setDrawTarget(int) {}
int loadImage(const char*) { return -1; }
int cutImage(int, int, int, int, int) { return -1; }
void deleteImage(int) {}
void setTransparentColour(int, int, int) {}
void setBlend(int, int) {}
void drawImage(int, int, int, bool) {}
void drawImageStretched(int, int, int, int, int, bool) {}
void present() {}
void clearScreen() {}
bool imageSize(int, int*, int*) { return false; }

namespace detail {
bool windowHasFocus() { return true; }
void report(const char*, bool) {}
}  // namespace detail
}  // namespace kit
