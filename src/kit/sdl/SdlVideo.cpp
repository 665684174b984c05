#include "kit/sdl/SdlVideo.h"

#include <SDL.h>
#include <unistd.h>

#include <cmath>
#include <cstdarg>
#include <cstdio>

#include "kit/base/WaitNote.h"
#include "kit/files/KitLog.h"
#include "kit/picture/ColourDepth.h"
#include "kit/picture/PictureFit.h"
#include "kit/sdl/DisplayProbe.h"
#include "kit/sdl/WindowFrame.h"

namespace kit {

namespace {

// The kit catches SIGINT and SIGTERM itself (SignalWatch). The hint is set
// before any part of the kit initialises SDL, joysticks included.
const bool kSdlLeavesSignalsAlone = SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1") == SDL_TRUE;

// The display the window opens on: SDL_WINDOWPOS_CENTERED centres it on the
// first one.
constexpr int kWindowDisplay = 0;

// Whether the machine shows a graphics device node (a kernel GPU driver's
// /dev/dri, or the NVIDIA driver's control node). Without one, the
// accelerated renderer could only be OpenGL on a software rasteriser: tens of
// megabytes of libraries and more processor per frame than the software
// renderer, for the same picture.
bool hasGraphicsDevice() { return access("/dev/dri", F_OK) == 0 || access("/dev/nvidiactl", F_OK) == 0; }

// Whether SDL's Wayland driver could find a display: the environment names
// one (WAYLAND_DISPLAY, or a connection handed over in WAYLAND_SOCKET), or
// the compositor's default one may be in XDG_RUNTIME_DIR. Where none of them
// is there the Wayland library cannot connect, and says so on standard error
// ("XDG_RUNTIME_DIR is invalid or not set in the environment") before the
// game's own message about the missing display.
bool waylandReachable() {
    auto set = [](const char* name) {
        const char* value = SDL_getenv(name);
        return value != nullptr && *value != '\0';
    };
    const char* runtimeDir = SDL_getenv("XDG_RUNTIME_DIR");
    return set("WAYLAND_DISPLAY") || set("WAYLAND_SOCKET") || (runtimeDir != nullptr && runtimeDir[0] == '/');
}

// The video drivers for SDL to try, as SDL's hint takes them: SDL's own in
// its own order, less Wayland where no Wayland display can be reached.
// Empty: SDL chooses as it would (the player named a driver, or there is
// nothing to leave out).
std::string videoDriversToTry() {
    if (SDL_getenv("SDL_VIDEODRIVER") != nullptr || waylandReachable()) {
        return "";
    }
    std::string drivers;
    bool leftOut = false;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const char* name = SDL_GetVideoDriver(i);
        if (name == nullptr || SDL_strcasecmp(name, "wayland") == 0) {
            leftOut = true;
            continue;
        }
        drivers += (drivers.empty() ? "" : ",") + std::string(name);
    }
    return leftOut ? drivers : "";
}

// Why SDL's video could not start: the process's want of file descriptors
// when that is the cause (checked with SDL's video ended), else otherwise.
std::string cannotStartVideo(const std::string& otherwise) {
    std::string shortage = DisplayProbe::descriptorShortage();
    return "cannot start video: " + (shortage.empty() ? otherwise : shortage);
}

std::string text(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string text(const char* format, ...) {
    char buffer[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    return buffer;
}

}  // namespace

SdlVideo::SdlVideo(Clock& clock) : clock_(clock), pacer_(clock) {}

SdlVideo::~SdlVideo() {
    signals_.stop();
    release();
}

void SdlVideo::catchQuitSignals() { SignalWatch::install(); }

bool SdlVideo::open(const KitConfig& config, KitLog& log, std::string& error) {
    WaitNote waiting(WaitNote::kDisplay);
    release();
    config_ = config;
    log_ = &log;
    if (!startVideo(error) || !openWindow(error)) {
        release();
        return false;
    }
    int refresh = logDisplay();
    Presenting presenting;
    if (!createRenderer(refresh, presenting, error) || !createScreenTexture(error)) {
        release();
        return false;
    }
    logPacing(refresh, presenting);
    focused_ = true;
    quit_ = false;
    presents_ = 0;
    signals_.start([] { pushQuit(); });
    return true;
}

bool SdlVideo::startVideo(std::string& error) {
    (void)kSdlLeavesSignalsAlone;
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    windowLoss_.begin(*log_);
    std::string drivers = videoDriversToTry();
    if (!drivers.empty()) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    }
    bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!drivers.empty()) {
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }
    if (!started) {
        error = cannotStartVideo(SDL_GetError());
        return false;
    }
    videoStarted_ = true;
    const char* driver = SDL_GetCurrentVideoDriver();
    std::string driverName = driver != nullptr ? driver : "none";
    // Without a display SDL falls back to drivers that show nothing; the
    // game would then run unseen. They are used only when asked for.
    bool invisible = driverName == "offscreen" || driverName == "dummy";
    if (invisible && SDL_getenv("SDL_VIDEODRIVER") == nullptr) {
        // The display may be there, out of the process's reach for want of
        // a file descriptor: that is checked as SDL tried it, with no video.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        videoStarted_ = false;
        const char* display = SDL_getenv("DISPLAY");
        error = cannotStartVideo(std::string("no display could be opened (DISPLAY ") +
                                 (display != nullptr ? std::string("is ") + display : "is not set") + ")");
        return false;
    }
    log_->line("video driver: " + driverName);
    return true;
}

bool SdlVideo::openWindow(std::string& error) {
    int zoom = config_.zoom();
    // A window that would not fit the desktop's usable area opens at the
    // largest magnification that does; its frame is counted once it has one.
    SDL_Rect usable{};
    bool usableKnown = config_.windowed && SDL_GetDisplayUsableBounds(kWindowDisplay, &usable) == 0;
    if (usableKnown) {
        zoom = PictureFit::windowMagnification(zoom, config_.screenWidth, config_.screenHeight, usable.w,
                                               usable.h);
    }
    int width = config_.screenWidth * zoom;
    int height = config_.screenHeight * zoom;
    Uint32 flags = SDL_WINDOW_SHOWN;
    if (!config_.windowed) {
        // Full screen on the desktop's own mode; the window is made that
        // size from the start, so it covers the screen even where no window
        // manager resizes it.
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        SDL_DisplayMode desktop;
        if (SDL_GetDesktopDisplayMode(kWindowDisplay, &desktop) == 0) {
            width = desktop.w;
            height = desktop.h;
        }
    }
    window_.reset(SDL_CreateWindow(config_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   width, height, flags));
    if (window_ == nullptr) {
        error = std::string("cannot open the window: ") + SDL_GetError();
        return false;
    }
    windowLoss_.watch(window_.get());
    if (config_.windowed) {
        if (usableKnown) {
            zoom = fitWithFrame(zoom, usable);
            width = config_.screenWidth * zoom;
            height = config_.screenHeight * zoom;
        }
        log_->line(text("window: %dx%d, magnification %d", width, height, zoom));
    } else {
        PictureFit fit = PictureFit::onto(config_.screenWidth, config_.screenHeight, width, height);
        if (fit.magnification >= 1) {
            log_->line(text("window: %dx%d, full screen, picture %dx%d (magnification %d) centred", width,
                            height, fit.width, fit.height, fit.magnification));
        } else {
            log_->line(text("window: %dx%d, full screen, picture scaled down to %dx%d", width, height,
                            fit.width, fit.height));
        }
    }
    return true;
}

int SdlVideo::fitWithFrame(int zoom, const SDL_Rect& usable) {
    FrameBorders frame = WindowFrame::await(window_.get());
    int fitted = PictureFit::windowMagnification(zoom, config_.screenWidth, config_.screenHeight, usable.w,
                                                 usable.h, frame.width(), frame.height());
    if (fitted < config_.zoom()) {
        std::string withFrame =
            frame.any() ? text(" with the window's frame (%d x %d)", frame.width(), frame.height()) : "";
        log_->line(text("Zoom %.0f does not fit the desktop's usable area %d x %d%s: magnification %d",
                        std::floor(config_.windowScale), usable.w, usable.h, withFrame.c_str(), fitted));
    }
    if (!frame.any()) {
        return fitted;
    }
    int width = config_.screenWidth * fitted;
    int height = config_.screenHeight * fitted;
    WindowSpot spot;
    SDL_GetWindowPosition(window_.get(), &spot.x, &spot.y);
    if (fitted < zoom) {
        SDL_SetWindowSize(window_.get(), width, height);
    }
    // Placed for its size without the frame, the frame may reach past the
    // usable area (the title bar under a panel, the bottom off-screen).
    if (fitted < zoom ||
        !WindowFrame::within(spot, width, height, frame, usable.x, usable.y, usable.w, usable.h)) {
        spot = WindowFrame::centred(width, height, frame, usable.x, usable.y, usable.w, usable.h);
        SDL_SetWindowPosition(window_.get(), spot.x, spot.y);
    }
    return fitted;
}

int SdlVideo::logDisplay() {
    SDL_DisplayMode mode;
    int display = SDL_GetWindowDisplayIndex(window_.get());
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0) {
        log_->line(text("display: %dx%d at %d Hz", mode.w, mode.h, mode.refresh_rate));
        return mode.refresh_rate;
    }
    log_->line("display: refresh rate unknown");
    return 0;
}

bool SdlVideo::createRenderer(int refresh, Presenting& presenting, std::string& error) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    // Every present sleeps to its deadline at the configured frame rate;
    // vsync is added only on a display that runs at the frame rate, and only
    // on the hardware path.
    bool software = config_.softwareOnly();
    if (!software && !hasGraphicsDevice()) {
        log_->line("no graphics device (/dev/dri, /dev/nvidiactl); using the software renderer");
        software = true;
    }
    // The software renderer shows its picture through the window's own
    // framebuffer, not through an OpenGL texture, so it loads no OpenGL.
    if (software) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    pacer_.reset(config_.refreshRate, !software);
    pacer_.chooseVsyncFor(refresh);
    bool wantVsync = pacer_.vsync();
    Uint32 rendererFlags = software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
    if (wantVsync) {
        rendererFlags |= SDL_RENDERER_PRESENTVSYNC;
    }
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, rendererFlags));
    if (renderer_ == nullptr) {
        if (!createOtherRenderer(software, error)) {
            return false;
        }
        // The other kind waits for no vertical blank, here or after a later
        // change of display.
        pacer_.vsyncRefused();
    }
    // An OpenGL renderer makes SDL create the window anew (a new X window):
    // the watch follows it.
    windowLoss_.watch(window_.get());
    SDL_RendererInfo info;
    SDL_GetRendererInfo(renderer_.get(), &info);
    bool vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    if (vsync && !wantVsync) {
        SDL_RenderSetVSync(renderer_.get(), 0);
        SDL_GetRendererInfo(renderer_.get(), &info);
        vsync = false;
    }
    if (wantVsync && !vsync) {
        pacer_.vsyncRefused();
    }
    log_->line(text("renderer: %s (%s%s)", info.name,
                    (info.flags & SDL_RENDERER_SOFTWARE) != 0 ? "software" : "accelerated",
                    vsync ? ", vsync" : ""));
    presenting.software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    presenting.vsync = vsync;
    return true;
}

bool SdlVideo::createOtherRenderer(bool softwareRefused, std::string& error) {
    const char* kind = softwareRefused ? "software" : "accelerated";
    std::string why = SDL_GetError();
    // SDL's reason for the software renderer is a general one; its usual
    // cause is a window pixel format it cannot draw in (a 10-bit or an
    // 8-bit X display), which is named with it.
    if (softwareRefused) {
        why +=
            text(", window pixel format %s", SDL_GetPixelFormatName(SDL_GetWindowPixelFormat(window_.get())));
    }
    log_->line(text("%s renderer refused (%s); trying the others", kind, why.c_str()));
    std::string reasons = std::string(kind) + ": " + why;
    if (!softwareRefused) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo driver;
        if (SDL_GetRenderDriverInfo(i, &driver) != 0 ||
            ((driver.flags & SDL_RENDERER_SOFTWARE) != 0) == softwareRefused) {
            continue;
        }
        renderer_.reset(SDL_CreateRenderer(window_.get(), i, 0));
        if (renderer_ != nullptr) {
            log_->line(text("using the %s renderer instead", driver.name));
            return true;
        }
        log_->line(text("%s renderer refused (%s)", driver.name, SDL_GetError()));
        reasons += text("; %s: %s", driver.name, SDL_GetError());
    }
    error = "cannot create a renderer (" + reasons + ")";
    return false;
}

bool SdlVideo::createScreenTexture(std::string& error) {
    texture_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                     config_.screenWidth, config_.screenHeight));
    if (texture_ == nullptr) {
        error = std::string("cannot create the screen texture: ") + SDL_GetError();
        return false;
    }
    if (reducesColourDepth(config_.colourBits)) {
        log_->line(text("colour depth: %d bits", config_.colourBits));
    }
    return true;
}

void SdlVideo::logPacing(int refresh, const Presenting& presenting) {
    if (presenting.vsync) {
        log_->line(text("pacing: vsync (display at %d Hz) and 1/%d s deadlines", refresh, pacer_.rate()));
    } else {
        log_->line(text("pacing: sleeping to 1/%d s deadlines (display at %d Hz%s)", pacer_.rate(), refresh,
                        presenting.software ? ", software renderer" : ""));
    }
}

void SdlVideo::close(KitLog& log) {
    WaitNote waiting(WaitNote::kDisplay);
    log.line(text("frames presented: %ld, average rate %.2f frames a second", presents_, averageRate()));
    signals_.stop();
    release();
}

void SdlVideo::release() {
    texture_.reset();
    renderer_.reset();
    window_.reset();
    if (videoStarted_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        videoStarted_ = false;
    }
    // Only once SDL's video has ended: SDL restores its own handler then.
    windowLoss_.end();
}

int SdlVideo::displayRefresh() const {
    SDL_DisplayMode mode;
    int display = SDL_GetWindowDisplayIndex(window_.get());
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) {
        return 0;
    }
    return mode.refresh_rate;
}

void SdlVideo::checkDisplay() {
    if (renderer_ == nullptr) {
        return;
    }
    int refresh = displayRefresh();
    if (!pacer_.chooseVsyncFor(refresh)) {
        return;
    }
    if (SDL_RenderSetVSync(renderer_.get(), pacer_.vsync() ? 1 : 0) != 0 && pacer_.vsync()) {
        pacer_.vsyncRefused();
    }
    if (pacer_.vsync()) {
        log_->line(text("pacing: display now at %d Hz; vsync and 1/%d s deadlines", refresh, pacer_.rate()));
    } else {
        log_->line(
            text("pacing: display now at %d Hz; sleeping to 1/%d s deadlines", refresh, pacer_.rate()));
    }
}

void SdlVideo::present(const Surface& screen) {
    WaitNote waiting(WaitNote::kDisplay);
    if (renderer_ == nullptr) {
        return;
    }
    const std::uint32_t* pixels = screen.pixels().data();
    if (reducesColourDepth(config_.colourBits)) {
        reduced_.resize(screen.pixels().size());
        reduceColourDepth(pixels, reduced_.data(), reduced_.size(), config_.colourBits);
        pixels = reduced_.data();
    }
    SDL_UpdateTexture(texture_.get(), nullptr, pixels,
                      screen.width() * static_cast<int>(sizeof(std::uint32_t)));
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer_.get());
    int outputWidth = 0;
    int outputHeight = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &outputWidth, &outputHeight);
    PictureFit fit = PictureFit::onto(screen.width(), screen.height(), outputWidth, outputHeight);
    SDL_Rect shown{fit.x, fit.y, fit.width, fit.height};
    SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, &shown);
    // Never before the frame's deadline, whatever the display's vsync does.
    pacer_.wait();
    SDL_RenderPresent(renderer_.get());
    std::int64_t now = clock_.now();
    // The rate is measured from the first frame of the loop: the frame
    // before it ("Now Loading...") is followed by the loading of the sounds.
    if (presents_ == 1) {
        firstPresent_ = now;
    }
    lastPresent_ = now;
    ++presents_;
}

double SdlVideo::averageRate() const {
    if (presents_ < 3 || lastPresent_ <= firstPresent_) {
        return 0.0;
    }
    return static_cast<double>(presents_ - 2) * 1e9 / static_cast<double>(lastPresent_ - firstPresent_);
}

void SdlVideo::pushQuit() {
    SDL_Event event;
    SDL_zero(event);
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
}

void SdlVideo::handle(const void* raw) {
    const SDL_Event& event = *static_cast<const SDL_Event*>(raw);
    if (event.type == SDL_QUIT || windowLoss_.destroyedBy(event)) {
        quit_ = true;
    } else if (event.type == SDL_DISPLAYEVENT) {
        checkDisplay();
    } else if (event.type == SDL_WINDOWEVENT && window_ &&
               event.window.windowID == SDL_GetWindowID(window_.get())) {
        switch (event.window.event) {
            case SDL_WINDOWEVENT_CLOSE:
                quit_ = true;
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                focused_ = false;
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                focused_ = true;
                break;
            case SDL_WINDOWEVENT_DISPLAY_CHANGED:
            case SDL_WINDOWEVENT_MOVED:
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                checkDisplay();
                break;
            default:
                break;
        }
    }
}

bool SdlVideo::checkQuit() {
    WaitNote waiting(WaitNote::kDisplay);
    SDL_Event event;
    while (!quit_ && SDL_PollEvent(&event) != 0) {
        handle(&event);
    }
    // A window destroyed by another program ends the game like a close.
    if (WindowLossWatch::windowLost()) {
        quit_ = true;
    }
    return quit_ || SignalWatch::raised();
}

bool SdlVideo::processMessages() {
    WaitNote waiting(WaitNote::kDisplay);
    SDL_Event event;
    bool quit = checkQuit();
    // Without focus the game pauses: block until focus returns or quit.
    while (!quit && !focused_ && SDL_WaitEvent(&event) != 0) {
        handle(&event);
        quit = checkQuit();
    }
    // After a pause the pacer finds itself more than a frame late and
    // starts its deadlines afresh, so no frames are rushed.
    return quit;
}

}  // namespace kit
