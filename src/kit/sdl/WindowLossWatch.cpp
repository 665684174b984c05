#include "kit/sdl/WindowLossWatch.h"

// clang-format off
// The kit's own header before the X headers, whose macros (Status, Bool)
// would rename the kit's words.
#include "kit/files/KitLog.h"
// clang-format on

#include <SDL.h>
#include <SDL_syswm.h>
#include <unistd.h>

#include <atomic>
#include <string>

namespace kit {

namespace {

using ErrorHandler = int (*)(Display*, XErrorEvent*);
using IOErrorHandler = int (*)(Display*);

// Xlib has one error handler per process; the watch is one per process too.
std::atomic<unsigned long> watchedWindow{0};
std::atomic<bool> lostWindow{false};
ErrorHandler previousHandler = nullptr;
IOErrorHandler previousIOHandler = nullptr;
// Set by the first thread that finds the connection gone.
std::atomic<bool> connectionLost{false};
// Where the loss of the connection is told.
std::atomic<KitLog*> lossLog{nullptr};

// A "no such window" error naming the watched window means it is gone:
// remember that and go on; so does any error naming it once it is known to
// be gone. Every other error goes to the handler that was there before.
int onXError(Display* display, XErrorEvent* error) {
    unsigned long window = watchedWindow.load();
    if (window != 0 && error->resourceid == window &&
        (lostWindow.load() || error->error_code == BadWindow || error->error_code == BadDrawable)) {
        lostWindow.store(true);
        return 0;
    }
    return previousHandler != nullptr ? previousHandler(display, error) : 0;
}

// The connection to the X server is gone (the server ended, the session
// was left, the network link of a remote display dropped). Xlib ends the
// program when this handler returns, by exit(): that would run the static
// destructors, and SDL's closing of the window on the dead connection can
// wait for ever, at full speed, for an event that never comes. So the
// program ends here, at once, without them. Nothing is lost by it: this
// runs inside a call into Xlib, which the game makes only between its
// frames, never while a ranking or the settings are being written (another
// thread reaches Xlib only to wake the frame loop while it waits for
// events); the log is written line by line, and takes this thread's line
// whole beside the frame loop's (KitLog); the system lets go of the
// program's lock as it ends.
int onConnectionLost(Display* display) {
    if (connectionLost.exchange(true)) {
        // Another thread is ending the program already.
        for (;;) {
            ::pause();
        }
    }
    const char* name = display != nullptr ? XDisplayString(display) : nullptr;
    std::string text = std::string("the connection to the display") +
                       (name != nullptr && *name != '\0' ? std::string(" ") + name : std::string()) +
                       " was lost; ending";
    if (KitLog* log = lossLog.load()) {
        log->report(text);
    }
    ::_exit(1);
}

}  // namespace

WindowLossWatch::~WindowLossWatch() { end(); }

void WindowLossWatch::begin(KitLog& log) {
    end();
    lossLog.store(&log);
    lostWindow.store(false);
    previousHandler = XSetErrorHandler(onXError);
    previousIOHandler = XSetIOErrorHandler(onConnectionLost);
    installed_ = true;
}

void WindowLossWatch::watch(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!installed_ || window == nullptr || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE ||
        info.subsystem != SDL_SYSWM_X11) {
        return;
    }
    window_ = info.info.x11.window;
    watchedWindow.store(window_);
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

void WindowLossWatch::end() {
    if (!installed_) {
        return;
    }
    if (window_ != 0) {
        SDL_EventState(SDL_SYSWMEVENT, SDL_DISABLE);
    }
    XSetErrorHandler(previousHandler);
    XSetIOErrorHandler(previousIOHandler);
    previousHandler = nullptr;
    previousIOHandler = nullptr;
    watchedWindow.store(0);
    window_ = 0;
    installed_ = false;
}

bool WindowLossWatch::destroyedBy(const SDL_Event& event) {
    if (window_ == 0 || event.type != SDL_SYSWMEVENT || event.syswm.msg == nullptr ||
        event.syswm.msg->subsystem != SDL_SYSWM_X11) {
        return false;
    }
    const XEvent& x = event.syswm.msg->msg.x11.event;
    if (x.type != DestroyNotify || x.xdestroywindow.window != window_) {
        return false;
    }
    lostWindow.store(true);
    return true;
}

bool WindowLossWatch::windowLost() { return lostWindow.load(); }

}  // namespace kit
