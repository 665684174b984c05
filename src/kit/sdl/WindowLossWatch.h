// Notices the game window being destroyed by another program (on X11, an
// outside XDestroyWindow such as `xdotool windowclose`), so that the loss
// ends the game like a close instead of killing it: Xlib's default error
// handler ends the program with code 1 at the first request that names the
// vanished window, and SDL itself keeps making such requests, up to the
// closing of its display connections. Under other video drivers it only
// passes every X error on.
//
// It also ends the program at once, with code 1 and one line on standard
// error and in the log, when the connection to the X server itself is lost
// (the server ended, a remote display's link dropped): nothing can be shown
// any more, and Xlib's own way out, exit(), runs static destructors that
// would talk to the dead server.
#pragma once

union SDL_Event;
struct SDL_Window;

namespace kit {

class KitLog;

class WindowLossWatch {
public:
    ~WindowLossWatch();
    // Before SDL's video starts: installs the error handler, which SDL's own
    // then calls on to (and restores when its video ends), and the handler
    // of a lost connection. Until a window is watched every error goes on to
    // the handler that was there before. The loss of the connection is
    // told in the log and on standard error.
    void begin(KitLog& log);
    // After the window is made: from now on the X errors that name it are
    // remembered and ignored, and its destruction comes among SDL's events.
    void watch(SDL_Window* window);
    // After SDL's video has ended: gives Xlib back the handlers it had.
    void end();
    // Whether the event tells that the watched window was destroyed; from
    // then on it counts as lost.
    bool destroyedBy(const SDL_Event& event);
    // Whether the watched window is gone (its destruction was seen, or an X
    // request failed for want of it).
    static bool windowLost();

private:
    unsigned long window_ = 0;
    bool installed_ = false;
};

}  // namespace kit
