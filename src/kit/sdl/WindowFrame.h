// The frame that a window manager draws around the game window (title bar
// and borders). The window's own size leaves it out, yet the frame too must
// fit the desktop's usable area. It is known only once the window exists
// and the window manager has framed it; without a window manager it is 0.
#pragma once

struct SDL_Window;

namespace kit {

struct FrameBorders {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;

    int width() const { return left + right; }
    int height() const { return top + bottom; }
    bool any() const { return top != 0 || left != 0 || bottom != 0 || right != 0; }
};

// Where a window goes: the top-left corner of its client area.
struct WindowSpot {
    int x = 0;
    int y = 0;
};

class WindowFrame {
public:
    // The borders of window's frame. On X, where a window manager that
    // tells its frames runs, waits for it to frame the window (at most
    // kMaxWaitMs; SDL's events go on being queued meanwhile); elsewhere
    // what SDL knows at once. All 0 where nothing frames the window.
    static FrameBorders await(SDL_Window* window);
    // Whether a window of width x height at spot, with its frame, lies
    // within the area (areaX, areaY, areaWidth x areaHeight).
    static bool within(WindowSpot spot, int width, int height, const FrameBorders& frame, int areaX,
                       int areaY, int areaWidth, int areaHeight);
    // Where a window of width x height goes so that, with its frame, it is
    // centred on the area; a framed window larger than the area has its
    // frame's top-left corner at the area's, so its title bar stays in
    // reach.
    static WindowSpot centred(int width, int height, const FrameBorders& frame, int areaX, int areaY,
                              int areaWidth, int areaHeight);

    static constexpr int kMaxWaitMs = 1000;
};

}  // namespace kit
