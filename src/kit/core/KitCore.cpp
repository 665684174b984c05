// The kit's core: the backend handed over, the set-up recorded before start,
// start and end, messages, the clock, the log, the image handles and the
// drawing calls. One program-wide kit, as the game expects.
#include <memory>
#include <string>

#include "kit/Kit.h"
#include "kit/core/KitState.h"
#include "kit/picture/BmpDecoder.h"

namespace kit {

namespace detail {

KitState theKit;

}  // namespace detail

namespace {

using Kit = detail::KitState;
using detail::kit;

constexpr const char* kLogPath = "Log.txt";
// The program's lock, in the working directory: that is the folder whose
// rankings and settings a second copy would overwrite.
constexpr const char* kLockPath = "lumbara.lock";
// The clock counts in units of which a million make a millisecond, so waitMilliseconds(3) sleeps
// until now() + 3000000.
constexpr std::int64_t kMillisecond = 1000000;

// Each channel is clamped to 0..255 and packed as 0xRRGGBB: packRgb(300, -5, 16) gives 0xFF0010.
std::uint32_t packRgb(int r, int g, int b) {
    auto c = [](int v) { return static_cast<std::uint32_t>(v < 0 ? 0 : v > 255 ? 255 : v); };
    return (c(r) << 16) | (c(g) << 8) | c(b);
}

// A start that failed: says why, once, on standard error.
int refuse(const std::string& why) {
    // Gives -1, the same failure value that setScreenMode and the other calls here give.
    report(why.c_str());
    return -1;
}

}  // namespace

void useBackend(Backend& backend) {
    Kit& k = kit();
    // Once started, the backend stays. Handing over the current one again would end its own
    // joypads, so both cases return at once.
    if (k.started || k.backend == &backend) {
        return;
    }
    // The joypads may have been probed under the backend handed over before.
    k.backend->input.end();
    // The new backend's watch, which may be null, becomes the log's sink and is shown the screen
    // and the image store.
    k.log.setSink(backend.watch);
    k.backend = &backend;
    if (backend.watch != nullptr) {
        backend.watch->attached(k.renderer.screen(), k.images);
    }
}

void setHardwareTextures(bool on) { kit().config.hardwareTextures = on; }
void setVideoMemoryImages(bool on) { kit().config.videoMemoryImages = on; }
void setHardwareScreen(bool on) { kit().config.hardwareScreen = on; }

int setScreenMode(int width, int height, int colourBits, int refreshRate) {
    // Only before start, with each side 1..4096. Colour depth and refresh rate are stored as
    // given.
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
    // Before any hand-over this is the built-in none backend, whose video open fails, so start
    // gives -1.
    Backend& backend = *k.backend;
    if (backend.watch != nullptr) {
        backend.watch->starting();
    }
    // A backend that takes no lock counts as Taken. Only HeldElsewhere refuses; Unavailable only
    // logs a line.
    InstanceLock::Outcome lock = backend.takesLock ? k.lock.acquire(kLockPath) : InstanceLock::Outcome::Taken;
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
    // Images and scaled copies from an earlier run are dropped, and the screen is sized to the set
    // mode before the window opens.
    k.renderer.dropScaledCopies();
    k.images.clear();
    k.renderer.resize(k.config.screenWidth, k.config.screenHeight);
    k.colourKey = 0;
    std::string error;
    // On failure the lock and the log are given up again, so nothing taken here stays held after
    // the -1.
    if (!backend.video.open(k.config, k.log, error)) {
        k.lock.release();
        int result = refuse(error);
        k.log.end();
        return result;
    }
    // The log-file problem is reported only after the window opened; after a failed open, the
    // window's error alone is reported.
    if (!logFileOk) {
        report((std::string("cannot write ") + kLogPath).c_str());
    }
    // started is set before sound begins, because sound() gives the backend's sound only while
    // started is true.
    k.started = true;
    backend.input.begin(k.log);
    k.sound().begin(k.log);
    return 0;
}

void end() {
    Kit& k = kit();
    // Sound, input and video are closed only after a start that succeeded. Log, images, lock and
    // settings are reset in every case.
    if (k.started) {
        k.sound().end();
        k.backend->input.end();
        k.backend->video.close(k.log);
    }
    k.log.end();
    k.renderer.dropScaledCopies();
    k.images.clear();
    k.lock.release();
    // Set-up calls before the next start begin again from the defaults.
    k.config = KitConfig{};
    k.colourKey = 0;
    k.started = false;
    if (k.backend->watch != nullptr) {
        k.backend->watch->ended();
    }
}

bool isStarted() { return kit().started; }

int processMessages() {
    if (!kit().started) {
        return -1;
    }
    // The backend's true is mapped to -1, and false to 0.
    return kit().backend->video.processMessages() ? -1 : 0;
}

// A kit that is not started always reports a quit, so a game loop stops.
bool quitRequested() { return !kit().started || kit().backend->video.checkQuit(); }

void catchQuitSignals() { kit().backend->video.catchQuitSignals(); }

void waitMilliseconds(int ms) {
    if (ms <= 0) {
        return;
    }
    Clock& clock = kit().backend->clock;
    // The product is taken in 64 bits, so a large ms does not overflow int.
    clock.sleepUntil(clock.now() + static_cast<std::int64_t>(ms) * kMillisecond);
}

// Milliseconds since the clock's origin, wrapping modulo 2^32 in the cast.
std::uint32_t tickCount() { return static_cast<std::uint32_t>(kit().backend->clock.now() / kMillisecond); }

void logLine(const char* text) { kit().log.line(text != nullptr ? text : ""); }

void report(const char* text) { kit().log.report(text != nullptr ? text : ""); }

// ---- Images and drawing ----

void setDrawTarget(int) {}

int loadImage(const char* path) {
    Kit& k = kit();
    if (!k.started) {
        return -1;
    }
    auto surface = std::make_unique<Surface>();
    std::string error;
    bool loaded = BmpDecoder::load(path, *surface, error);
    // The watch hears of the file whether or not it decoded.
    k.fileLoaded(path);
    if (!loaded) {
        report((std::string("image ") + (path != nullptr ? path : "(null)") + ": " + error).c_str());
        return -1;
    }
    // The colour key current at this moment is passed along with the image.
    return k.images.add(std::move(surface), k.colourKey);
}

int cutImage(int x, int y, int w, int h, int image) {
    Kit& k = kit();
    // The cut watch sees the request, with the current blend mode and parameter, before the cut is
    // made, even if the cut then fails.
    if (k.backend->cutWatch != nullptr) {
        k.backend->cutWatch->imageCut(image, x, y, w, h, static_cast<int>(k.renderer.blend()),
                                      k.renderer.blendParameter());
    }
    return k.images.cut(x, y, w, h, image);
}
void deleteImage(int handle) { kit().images.remove(handle); }
void setTransparentColour(int r, int g, int b) { kit().colourKey = packRgb(r, g, b); }
void setBlend(int mode, int parameter) { kit().renderer.setBlend(mode, parameter); }

void drawImage(int x, int y, int handle, bool transparent) {
    Kit& k = kit();
    // An unknown handle draws nothing.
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
    // Before start, nothing is shown.
    if (kit().started) {
        kit().backend->video.present(kit().renderer.screen());
    }
}

void clearScreen() { kit().renderer.clear(); }

}  // namespace kit
