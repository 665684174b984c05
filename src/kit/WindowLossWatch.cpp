#include "kit/WindowLossWatch.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <atomic>

namespace kit {

namespace {

using ErrorHandler = int (*)(Display*, XErrorEvent*);

// Xlib has one error handler per process; the watch is one per process too.
std::atomic<unsigned long> watchedWindow{0};
std::atomic<bool> lostWindow{false};
ErrorHandler previousHandler = nullptr;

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

}  // namespace

WindowLossWatch::~WindowLossWatch() { end(); }

void WindowLossWatch::begin() {
    end();
    lostWindow.store(false);
    previousHandler = XSetErrorHandler(onXError);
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
    previousHandler = nullptr;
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
