// The kit's core: the backend choice, the set-up recorded before start, start
// and end, messages, the clock, the log, the image handles and the drawing
// calls. One program-wide kit, as the game expects.
#include <cstdio>
#include <memory>
#include <string>

#include "kit/BmpDecoder.h"
#include "kit/Headless.h"
#include "kit/KitInternal.h"
#include "kit/KitState.h"

namespace kit {

namespace detail {

// The single kit state that every call reaches through detail::kit().
KitState theKit;

}  // namespace detail

namespace {

using Kit = detail::KitState;
using detail::kit;

constexpr const char* kLogPath = "Log.txt";
// The program's lock, in the working directory: that is the folder whose
// rankings and settings a second copy would overwrite.
constexpr const char* kLockPath = "lumbara.lock";
// The clocks count nanoseconds; this converts milliseconds to them.
constexpr std::int64_t kMillisecond = 1000000;

// Each channel is clamped to 0..255 and packed as 0xRRGGBB; (300, -5, 16) gives 0xFF0010.
std::uint32_t packRgb(int r, int g, int b) {
    auto c = [](int v) { return static_cast<std::uint32_t>(v < 0 ? 0 : v > 255 ? 255 : v); };
    return (c(r) << 16) | (c(g) << 8) | c(b);
}

// A start that failed: says why, once, on standard error.
int refuse(const std::string& why) {
    report(why.c_str());
    return -1;
}

}  // namespace

// Ignored while started, so the platform never changes under an open window or running sound; any
// value but Headless picks the SDL platform.
void selectBackend(Backend backend) {
    if (!kit().started) {
        kit().platform = backend == Backend::Headless ? &kit().headless : &kit().sdl;
    }
}
Backend currentBackend() { return kit().platform->backend; }

void setHardwareTextures(bool on) { kit().config.hardwareTextures = on; }
void setVideoMemoryImages(bool on) { kit().config.videoMemoryImages = on; }
void setHardwareScreen(bool on) { kit().config.hardwareScreen = on; }

// Refused while started, since the mode is read only at start; sizes must be 1..4096, while depth
// and refresh rate are stored unchecked.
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

// Order: lock, then log, then fresh image and drawing state, then video; input and sound begin
// only once the video opened. A second call while started succeeds without doing anything.
int start() {
    Kit& k = kit();
    if (k.started) {
        return 0;
    }
    detail::Platform& platform = *k.platform;
    // A platform that takes no lock counts as Taken, so nothing about the lock is logged.
    InstanceLock::Outcome lock =
        platform.takesLock ? k.lock.acquire(kLockPath) : InstanceLock::Outcome::Taken;
    if (lock == InstanceLock::Outcome::HeldElsewhere) {
        return refuse("another copy of LUMBARA is already running in this folder (lock file " +
                      std::string(kLockPath) + ")");
    }
    // The log file is made only once this copy owns the folder.
    bool logFileOk = k.log.begin(k.config.logging != 0, kLogPath);
    // An unavailable lock is only logged; the start goes on.
    if (lock == InstanceLock::Outcome::Unavailable) {
        k.log.line(std::string("no lock could be taken here (") + kLockPath +
                   " nor the folder); a second copy started in this folder would not be refused");
    }
    // Images and cut records from an earlier run are dropped before the back buffer takes the
    // configured size.
    k.renderer.dropScaledCopies();
    k.images.clear();
    k.renderer.resize(k.config.screenWidth, k.config.screenHeight);
    k.colourKey = 0;
    k.recordingCuts = false;
    k.cuts.clear();
    std::string error;
    // A failed open gives back the lock and closes the log, leaving the kit not started.
    if (!platform.video.open(k.config, k.log, error)) {
        k.lock.release();
        int result = refuse(error);
        k.log.end();
        return result;
    }
    // Reported only after the video opened, so a failed start reports its one reason alone.
    if (!logFileOk) {
        report((std::string("cannot write ") + kLogPath).c_str());
    }
    k.started = true;
    platform.input.begin();
    k.sound().begin(k.log);
    return 0;
}

// Sound, input and video are ended only when started; the log, images, lock and set-up are reset
// either way, so end() also undoes set-up calls made without a start.
void end() {
    Kit& k = kit();
    if (k.started) {
        k.sound().end();
        // The joypads may have been probed under the other backend before
        // the start (the backend can change until then): both let go.
        k.sdl.input.end();
        k.headless.input.end();
        k.platform->video.close(k.log);
    }
    k.log.end();
    k.renderer.dropScaledCopies();
    k.images.clear();
    k.lock.release();
    k.config = KitConfig{};
    k.colourKey = 0;
    // The headless clock returns to 0 and the headless platform to taking no lock, so each run
    // begins alike.
    k.headlessClock.set(0);
    k.headless.takesLock = false;
    k.recordingCuts = false;
    k.cuts.clear();
    k.quitWhileLoading.clear();
    k.started = false;
}

bool isStarted() { return kit().started; }

// Not started counts as a quit.
int processMessages() {
    if (!kit().started) {
        return -1;
    }
    return kit().platform->video.processMessages() ? -1 : 0;
}

bool quitRequested() { return !kit().started || kit().platform->video.checkQuit(); }

void catchQuitSignals() { kit().platform->video.catchQuitSignals(); }

void waitMilliseconds(int ms) {
    if (ms <= 0) {
        return;
    }
    Clock& clock = kit().platform->clock;
    // For 20 ms this sleeps until now + 20,000,000 ns on the backend's clock.
    clock.sleepUntil(clock.now() + static_cast<std::int64_t>(ms) * kMillisecond);
}

// Nanoseconds to whole milliseconds, cut to 32 bits, so the count wraps after about 49.7 days.
std::uint32_t tickCount() { return static_cast<std::uint32_t>(kit().platform->clock.now() / kMillisecond); }

void logLine(const char* text) { kit().log.line(text != nullptr ? text : ""); }

// A null text gives an empty report line instead of failing.
void report(const char* text) {
    const char* line = text != nullptr ? text : "";
    std::fprintf(stderr, "lumbara: %s\n", line);
    kit().log.line(line);
}

// ---- Images and drawing ----

void setDrawTarget(int) {}

// Not started gives -1 without reading the file.
int loadImage(const char* path) {
    Kit& k = kit();
    if (!k.started) {
        return -1;
    }
    auto surface = std::make_unique<Surface>();
    std::string error;
    bool loaded = BmpDecoder::load(path, *surface, error);
    // Called whether or not the load worked, so a test's quit while loading also fires on a failed
    // file.
    detail::noteLoad(path);
    if (!loaded) {
        std::string line = std::string("image ") + (path != nullptr ? path : "(null)") + ": " + error;
        detail::report(line.c_str(), true);
        return -1;
    }
    return k.images.add(std::move(surface), k.colourKey);
}

int cutImage(int x, int y, int w, int h, int image) {
    Kit& k = kit();
    // While recording, each cut is kept with the blend in force; being a set, identical calls
    // appear once.
    if (k.recordingCuts) {
        k.cuts.insert({image, x, y, w, h, static_cast<int>(k.renderer.blend()), k.renderer.blendParameter()});
    }
    return k.images.cut(x, y, w, h, image);
}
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

// Nothing is shown before start, though the back buffer can still be drawn and read.
void present() {
    if (kit().started) {
        kit().platform->video.present(kit().renderer.screen());
    }
}

void clearScreen() { kit().renderer.clear(); }

namespace detail {

// With toStderr false the text goes to the log only.
void report(const char* text, bool toStderr) {
    if (toStderr) {
        kit::report(text);
    } else {
        kit().log.line(text);
    }
}

void noteLoad(const char* path) {
    const std::string& part = kit().quitWhileLoading;
    // An empty part turns this off; any path containing part asks the headless video to quit.
    if (!part.empty() && path != nullptr && std::string(path).find(part) != std::string::npos) {
        kit().headlessVideo.requestQuit();
    }
}

}  // namespace detail

// ---- Headless controls ----
namespace headless {

// Outside the screen gives 0 instead of reading out of range.
std::uint32_t pixel(int x, int y) {
    const Surface& screen = kit().renderer.screen();
    if (x < 0 || y < 0 || x >= screen.width() || y >= screen.height()) {
        return 0;
    }
    return screen.at(x, y);
}
const std::vector<std::uint32_t>& presentedFrame() { return kit().headlessVideo.frame(); }
int screenWidth() { return kit().renderer.screen().width(); }
int screenHeight() { return kit().renderer.screen().height(); }
long presentCount() { return kit().headlessVideo.presentCount(); }
void requestQuit() { kit().headlessVideo.requestQuit(); }
void requestQuitWhileLoading(const std::string& part) { kit().quitWhileLoading = part; }
void setTickCount(std::uint32_t ms) { kit().headlessClock.set(static_cast<std::int64_t>(ms) * kMillisecond); }
const std::vector<std::string>& logLines() { return kit().log.lines(); }
void useInstanceLock(bool on) { kit().headless.takesLock = on; }
void recordCuts(bool on) { kit().recordingCuts = on; }
const std::set<CutCall>& cutCalls() { return kit().cuts; }
std::size_t liveImageHandles() { return kit().images.liveCount(); }

}  // namespace headless

}  // namespace kit
