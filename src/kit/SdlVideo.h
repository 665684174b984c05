// The real screen over SDL2: the window, the renderer, a streaming texture
// the back buffer is uploaded to, the pacing of presents to 60 frames a
// second, and the window's messages (close, focus, display changes, the
// window destroyed from outside).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kit/FramePacer.h"
#include "kit/KitConfig.h"
#include "kit/Surface.h"
#include "kit/WindowLossWatch.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace kit {

class KitLog;

class SdlVideo {
public:
    ~SdlVideo();
    // Starts SDL video and opens the window as config says; false with the
    // reason in error. Start-up facts go to the log.
    bool open(const KitConfig& config, KitLog& log, std::string& error);
    void close();
    bool isOpen() const { return window_ != nullptr; }

    // Uploads the back buffer (reduced to the colour depth), shows it, and
    // paces to the frame rate.
    void present(const Surface& screen);
    // Handles the pending window messages; while the window lacks focus it
    // blocks in SDL_WaitEvent until focus returns or quit. true: quit.
    bool processMessages();
    // Makes a blocked processMessages return with quit (any thread).
    static void pushQuit();
    // The audio driver SDL runs now, or "none".
    static const char* audioDriver();
    bool hasFocus() const { return focused_; }

    long presentCount() const { return presents_; }
    // Frames a second over the frame loop (from the second present on).
    double averageRate() const;

private:
    void handle(const void* event);
    // The refresh rate of the window's display now; 0 when unknown.
    int displayRefresh() const;
    // The window's display or its mode may have changed: chooses vsync
    // again for the display it is on now.
    void checkDisplay();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    KitLog* log_ = nullptr;
    KitConfig config_;
    std::vector<std::uint32_t> reduced_;
    FramePacer pacer_;
    WindowLossWatch windowLoss_;
    bool focused_ = true;
    bool quit_ = false;
    long presents_ = 0;
    std::int64_t firstPresent_ = 0;
    std::int64_t lastPresent_ = 0;
};

}  // namespace kit
