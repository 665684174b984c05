// The kit's core: the backend choice, the set-up recorded before start, start
// and end, messages, the clock, the log, the image handles and the drawing
// calls. One program-wide kit, as the game expects.
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <memory>
#include <string>

#include "kit/BmpDecoder.h"
#include "kit/FramePacer.h"
#include "kit/Headless.h"
#include "kit/HeadlessVideo.h"
#include "kit/ImageStore.h"
#include "kit/InstanceLock.h"
#include "kit/KitConfig.h"
#include "kit/KitInternal.h"
#include "kit/KitLog.h"
#include "kit/SdlVideo.h"
#include "kit/SignalWatch.h"
#include "kit/SoftwareRenderer.h"

namespace kit {

namespace {

constexpr const char* kLogPath = "Log.txt";
// The program's lock, in the working directory: that is the folder whose
// rankings and settings a second copy would overwrite.
constexpr const char* kLockPath = "lumbara.lock";

struct Kit {
    Backend backend = Backend::Sdl;
    KitConfig config;
    bool started = false;
    std::uint32_t colourKey = 0;
    ImageStore images;
    SoftwareRenderer renderer;
    KitLog log;
    HeadlessVideo headless;
    SdlVideo sdl;
    InstanceLock lock;
    SignalWatch signals;
    bool headlessLock = false;
    std::uint32_t headlessTicks = 0;
    std::int64_t clockOrigin = FramePacer::nowNanoseconds();
};

// Constructed before main and destroyed after it: every drawing call reaches
// it, so it is a plain object rather than one made on first use behind a
// check.
Kit theKit;

Kit& kit() { return theKit; }

std::uint32_t packRgb(int r, int g, int b) {
    auto c = [](int v) { return static_cast<std::uint32_t>(v < 0 ? 0 : v > 255 ? 255 : v); };
    return (c(r) << 16) | (c(g) << 8) | c(b);
}

// A start that failed: says why, once, on standard error.
int refuse(const std::string& why) {
    std::fprintf(stderr, "lumbara: %s\n", why.c_str());
    kit().log.line(why);
    return -1;
}

}  // namespace

void selectBackend(Backend backend) {
    if (!kit().started) {
        kit().backend = backend;
    }
}
Backend currentBackend() { return kit().backend; }

void setHardwareTextures(bool on) { kit().config.hardwareTextures = on; }
void setVideoMemoryImages(bool on) { kit().config.videoMemoryImages = on; }
void setHardwareScreen(bool on) { kit().config.hardwareScreen = on; }

int setScreenMode(int width, int height, int colourBits, int refreshRate) {
    if (kit().started || width <= 0 || height <= 0 || width > 4096 || height > 4096) {
        return -1;
    }
    KitConfig& config = kit().config;
    config.screenWidth = width;
    config.screenHeight = height;
    config.colourBits = colourBits;
    config.refreshRate = refreshRate;
    return 0;
}

void setWindowScale(double scale) { kit().config.windowScale = scale; }
void setLogging(int on) { kit().config.logging = on; }
void setWindowTitle(const char* utf8Title) { kit().config.title = utf8Title != nullptr ? utf8Title : ""; }
void setWindowed(bool windowed) { kit().config.windowed = windowed; }

int start() {
    Kit& k = kit();
    if (k.started) {
        return 0;
    }
    bool takesLock = k.backend == Backend::Sdl || k.headlessLock;
    InstanceLock::Outcome lock = takesLock ? k.lock.acquire(kLockPath) : InstanceLock::Outcome::Taken;
    if (lock == InstanceLock::Outcome::HeldElsewhere) {
        return refuse("another copy of LUMBARA is already running in this folder (lock file " +
                      std::string(kLockPath) + ")");
    }
    // The log file is made only once this copy owns the folder.
    bool logFileOk = k.log.begin(k.config.logging != 0, kLogPath);
    if (lock == InstanceLock::Outcome::Unavailable) {
        k.log.line(std::string("no lock could be taken here (") + kLockPath +
                   " nor the folder); a second copy started in this folder would not be refused");
    }
    k.renderer.dropScaledCopies();
    k.images.clear();
    k.renderer.resize(k.config.screenWidth, k.config.screenHeight);
    k.colourKey = 0;
    if (k.backend == Backend::Sdl) {
        std::string error;
        if (!k.sdl.open(k.config, k.log, error)) {
            k.lock.release();
            int result = refuse(error);
            k.log.end();
            return result;
        }
        k.signals.start([] { SdlVideo::pushQuit(); });
    } else {
        k.headless.reset();
        k.log.line("video driver: headless");
        k.log.line("renderer: software (memory)");
        k.log.line("pacing: none (headless)");
    }
    if (!logFileOk) {
        std::fprintf(stderr, "lumbara: cannot write %s\n", kLogPath);
    }
    k.started = true;
    detail::startInput(k.backend);
    detail::startSound(k.backend);
    if (k.backend == Backend::Sdl) {
        k.log.line(std::string("audio driver: ") + SdlVideo::audioDriver());
    }
    return 0;
}

void end() {
    Kit& k = kit();
    if (k.started) {
        detail::endSound();
        detail::endInput();
        long frames = k.backend == Backend::Sdl ? k.sdl.presentCount() : k.headless.presentCount();
        if (k.backend == Backend::Sdl) {
            char line[128];
            std::snprintf(line, sizeof line, "frames presented: %ld, average rate %.2f frames a second",
                          frames, k.sdl.averageRate());
            k.log.line(line);
            k.signals.stop();
            k.sdl.close();
        } else {
            k.log.line("frames presented: " + std::to_string(frames));
        }
    }
    k.log.end();
    k.renderer.dropScaledCopies();
    k.images.clear();
    k.lock.release();
    k.config = KitConfig{};
    k.colourKey = 0;
    k.headlessTicks = 0;
    k.headlessLock = false;
    k.started = false;
}

bool isStarted() { return kit().started; }

int processMessages() {
    Kit& k = kit();
    if (!k.started) {
        return -1;
    }
    if (k.backend == Backend::Headless) {
        return k.headless.quitRequested() ? -1 : 0;
    }
    bool quit = k.sdl.processMessages() || SignalWatch::raised();
    return quit ? -1 : 0;
}

void catchQuitSignals() {
    if (kit().backend == Backend::Sdl) {
        SignalWatch::install();
    }
}

void waitMilliseconds(int ms) {
    if (ms <= 0) {
        return;
    }
    if (kit().backend == Backend::Headless) {
        kit().headlessTicks += static_cast<std::uint32_t>(ms);
        return;
    }
    std::int64_t until = FramePacer::nowNanoseconds() + static_cast<std::int64_t>(ms) * 1000000;
    timespec t{};
    t.tv_sec = static_cast<time_t>(until / 1000000000);
    t.tv_nsec = static_cast<long>(until % 1000000000);
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &t, nullptr) == EINTR) {
    }
}

std::uint32_t tickCount() {
    if (kit().backend == Backend::Headless) {
        return kit().headlessTicks;
    }
    return static_cast<std::uint32_t>((FramePacer::nowNanoseconds() - kit().clockOrigin) / 1000000);
}

void logLine(const char* text) { kit().log.line(text != nullptr ? text : ""); }

// ---- Images and drawing ----

void setDrawTarget(int) {}

int loadImage(const char* path) {
    Kit& k = kit();
    if (!k.started) {
        return -1;
    }
    auto surface = std::make_unique<Surface>();
    std::string error;
    if (!BmpDecoder::load(path, *surface, error)) {
        std::string line = std::string("image ") + (path != nullptr ? path : "(null)") + ": " + error;
        detail::report(line.c_str(), true);
        return -1;
    }
    return k.images.add(std::move(surface), k.colourKey);
}

int cutImage(int x, int y, int w, int h, int image) { return kit().images.cut(x, y, w, h, image); }
void deleteImage(int handle) { kit().images.remove(handle); }
void setTransparentColour(int r, int g, int b) { kit().colourKey = packRgb(r, g, b); }
void setBlend(int mode, int parameter) { kit().renderer.setBlend(mode, parameter); }

void drawImage(int x, int y, int handle, bool transparent) {
    Kit& k = kit();
    if (const ImageView* view = k.images.find(handle)) {
        k.renderer.draw(x, y, *view, transparent);
    }
}

void drawImageStretched(int x1, int y1, int x2, int y2, int handle, bool transparent) {
    Kit& k = kit();
    if (const ImageView* view = k.images.find(handle)) {
        k.renderer.drawStretched(x1, y1, x2, y2, *view, transparent);
    }
}

void present() {
    Kit& k = kit();
    if (!k.started) {
        return;
    }
    if (k.backend == Backend::Sdl) {
        k.sdl.present(k.renderer.screen());
    } else {
        k.headless.present(k.renderer.screen(), k.config.colourBits);
    }
}

void clearScreen() { kit().renderer.clear(); }

bool imageSize(int handle, int* width, int* height) {
    const ImageView* view = kit().images.find(handle);
    if (view == nullptr) {
        return false;
    }
    if (width != nullptr) {
        *width = view->width;
    }
    if (height != nullptr) {
        *height = view->height;
    }
    return true;
}

namespace detail {

bool windowHasFocus() { return kit().backend != Backend::Sdl || !kit().started || kit().sdl.hasFocus(); }

void report(const char* text, bool toStderr) {
    kit().log.line(text);
    if (toStderr) {
        std::fprintf(stderr, "lumbara: %s\n", text);
    }
}

}  // namespace detail

// ---- Headless controls ----
namespace headless {

std::uint32_t pixel(int x, int y) {
    const Surface& screen = kit().renderer.screen();
    if (x < 0 || y < 0 || x >= screen.width() || y >= screen.height()) {
        return 0;
    }
    return screen.at(x, y);
}
const std::vector<std::uint32_t>& presentedFrame() { return kit().headless.frame(); }
int screenWidth() { return kit().renderer.screen().width(); }
int screenHeight() { return kit().renderer.screen().height(); }
long presentCount() { return kit().headless.presentCount(); }
void requestQuit() { kit().headless.requestQuit(); }
void setTickCount(std::uint32_t ms) { kit().headlessTicks = ms; }
const std::vector<std::string>& logLines() { return kit().log.lines(); }
void useInstanceLock(bool on) { kit().headlessLock = on; }
std::size_t liveImageHandles() { return kit().images.liveCount(); }

}  // namespace headless

}  // namespace kit
