// What a backend gives the kit for the window and the present: the screen
// the back buffer is shown on, the window's messages and its focus, and the
// quit signals. The drawing itself never comes here: the software renderer
// and the image handles are the same for every backend.
#pragma once

#include <string>

#include "kit/base/KitConfig.h"
#include "kit/base/Surface.h"

namespace kit {

class KitLog;

class VideoBackend {
public:
    virtual ~VideoBackend() = default;

    // From now on SIGINT, SIGHUP and SIGTERM ask the program to quit, where
    // the backend heeds them at all.
    virtual void catchQuitSignals() = 0;
    // Opens the screen as config says; false with the reason in error.
    // Start-up facts go to the log.
    virtual bool open(const KitConfig& config, KitLog& log, std::string& error) = 0;
    // Closes what open made; says how many frames were presented.
    virtual void close(KitLog& log) = 0;
    // Shows the finished back buffer as the colour depth shows it.
    virtual void present(const Surface& screen) = 0;
    // Handles the pending messages; true once the program is asked to quit.
    virtual bool processMessages() = 0;
    // As processMessages, but never waits for focus.
    virtual bool checkQuit() = 0;
    // Whether the window has the keyboard focus.
    virtual bool hasFocus() const = 0;
};

}  // namespace kit
