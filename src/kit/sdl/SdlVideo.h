// The real screen over SDL2: the window, the renderer, a streaming texture
// the back buffer is uploaded to, the pacing of presents to 60 frames a
// second, the window's messages (close, focus, display changes, the window
// destroyed from outside) and the quit signals while the window is open.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kit/backend/VideoBackend.h"
#include "kit/base/FramePacer.h"
#include "kit/base/KitConfig.h"
#include "kit/base/Surface.h"
#include "kit/sdl/SdlOwned.h"
#include "kit/sdl/SignalWatch.h"
#include "kit/sdl/WindowLossWatch.h"

struct SDL_Rect;

namespace kit {

class KitLog;

class SdlVideo final : public VideoBackend {
public:
    // Presents are paced on clock.
    explicit SdlVideo(Clock& clock);
    ~SdlVideo() override;
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;

    void catchQuitSignals() override;
    // Starts SDL video and opens the window as config says; false with the
    // reason in error. Start-up facts go to the log.
    bool open(const KitConfig& config, KitLog& log, std::string& error) override;
    // Logs the frame count and rate, then closes the window and SDL video.
    void close(KitLog& log) override;

    // Uploads the back buffer (reduced to the colour depth), shows it, and
    // paces to the frame rate.
    void present(const Surface& screen) override;
    // Handles the pending window messages; while the window lacks focus it
    // blocks in SDL_WaitEvent until focus returns or quit. true: quit (the
    // window closed or lost, or a quit signal).
    bool processMessages() override;
    // Handles the pending window messages without blocking. true: quit.
    bool checkQuit() override;
    bool hasFocus() const override { return focused_; }

private:
    // How open() set the present up, for its closing log line.
    struct Presenting {
        bool software = false;
        bool vsync = false;
    };

    // The steps of open(), in order; each false (with the reason in error)
    // leaves what it made for release().

    // Starts SDL's video (with the X error watch) and logs its driver;
    // refuses the drivers that show nothing unless they were asked for.
    // Wayland is not tried where no Wayland display can be reached.
    bool startVideo(std::string& error);
    // Opens the window at the configured magnification (as far as the
    // desktop has room for it and its frame), or full screen on the
    // desktop's mode, watches it and logs its size.
    bool openWindow(std::string& error);
    // Once the window manager has framed the window opened at zoom (the
    // largest whole magnification up to the configured one that fits the
    // usable area without a frame): the magnification whose window fits
    // usable with its frame. Makes the window that size and centres it,
    // frame and all, where it was made smaller or its frame reaches past
    // usable; logs a magnification below the configured one.
    int fitWithFrame(int zoom, const SDL_Rect& usable);
    // Logs the window's display; its refresh rate, 0 when unknown.
    int logDisplay();
    // Creates the renderer (software where asked or where there is no
    // graphics device; the other kind when the one chosen is refused, as the
    // software one is on a 10-bit X display), sets the pacer's vsync for the
    // display's refresh, watches the window it leaves and logs the result.
    bool createRenderer(int refresh, Presenting& presenting, std::string& error);
    // The renderer of the kind chosen was refused (softwareRefused: the
    // software one, else every accelerated one): tries SDL's render drivers
    // of the other kind in SDL's order, without vsync, and logs each
    // refusal and the one that serves. false with every refusal in error.
    bool createOtherRenderer(bool softwareRefused, std::string& error);
    // Creates the streaming texture the back buffer is uploaded to.
    bool createScreenTexture(std::string& error);
    // Logs how presents are paced.
    void logPacing(int refresh, const Presenting& presenting);
    // Makes a blocked processMessages return with quit (any thread).
    static void pushQuit();
    // Closes whatever open() made, in reverse order: the texture, the
    // renderer, the window, SDL's video, then the X error watch.
    void release();
    // Frames a second over the frame loop (from the second present on).
    double averageRate() const;
    void handle(const void* event);
    // The refresh rate of the window's display now; 0 when unknown.
    int displayRefresh() const;
    // The window's display or its mode may have changed: chooses vsync
    // again for the display it is on now.
    void checkDisplay();

    Clock& clock_;
    // Destroyed texture first, window last.
    OwnedWindow window_;
    OwnedRenderer renderer_;
    OwnedTexture texture_;
    KitLog* log_ = nullptr;
    KitConfig config_;
    std::vector<std::uint32_t> reduced_;
    FramePacer pacer_;
    WindowLossWatch windowLoss_;
    // Whether open() started SDL's video, which release() then ends.
    bool videoStarted_ = false;
    bool focused_ = true;
    bool quit_ = false;
    long presents_ = 0;
    std::int64_t firstPresent_ = 0;
    std::int64_t lastPresent_ = 0;
    SignalWatch signals_;
};

}  // namespace kit
