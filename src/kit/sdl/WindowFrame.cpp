#include "kit/sdl/WindowFrame.h"

// clang-format off
// The kit's own header before the X headers, whose macros (Status, Bool)
// would rename the kit's words.
// clang-format on

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>

#include <algorithm>

namespace kit {

namespace {

// How often the window's frame is looked for while it is awaited.
constexpr Uint32 kPollMs = 5;

// The atoms of a property of type XA_ATOM or XA_CARDINAL on window, as
// longs (Xlib's format 32); false when the window has no such property.
bool readLongs(Display* display, Window window, Atom property, Atom type, long count, long* values,
               long* got) {
    Atom actualType = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, property, 0, count, False, type, &actualType, &format, &items,
                           &after, &data) != Success ||
        data == nullptr) {
        return false;
    }
    bool ok = actualType == type && format == 32;
    if (ok) {
        const long* longs = reinterpret_cast<const long*>(data);
        *got = static_cast<long>(items);
        std::copy(longs, longs + std::min<long>(*got, count), values);
    }
    XFree(data);
    return ok;
}

// Whether the window manager says that it tells each window its frame
// (_NET_FRAME_EXTENTS among the root window's _NET_SUPPORTED).
bool framesAreTold(Display* display, Atom frameExtents) {
    constexpr long kMaxAtoms = 1024;
    long atoms[kMaxAtoms];
    long count = 0;
    Atom supported = XInternAtom(display, "_NET_SUPPORTED", True);
    if (supported == None ||
        !readLongs(display, DefaultRootWindow(display), supported, XA_ATOM, kMaxAtoms, atoms, &count)) {
        return false;
    }
    return std::find(atoms, atoms + std::min(count, kMaxAtoms), static_cast<long>(frameExtents)) !=
           atoms + std::min(count, kMaxAtoms);
}

}  // namespace

FrameBorders WindowFrame::await(SDL_Window* window) {
    FrameBorders frame;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (window == nullptr || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE) {
        return frame;
    }
    if (info.subsystem != SDL_SYSWM_X11) {
        SDL_GetWindowBordersSize(window, &frame.top, &frame.left, &frame.bottom, &frame.right);
        return frame;
    }
    Display* display = info.info.x11.display;
    Atom frameExtents = XInternAtom(display, "_NET_FRAME_EXTENTS", True);
    if (frameExtents == None || !framesAreTold(display, frameExtents)) {
        return frame;
    }
    // The window manager sets the window's _NET_FRAME_EXTENTS (left, right,
    // top, bottom) as it frames it, soon after the window is shown.
    Uint32 start = SDL_GetTicks();
    do {
        long extents[4] = {0, 0, 0, 0};
        long count = 0;
        if (readLongs(display, info.info.x11.window, frameExtents, XA_CARDINAL, 4, extents, &count) &&
            count == 4) {
            auto side = [](long value) { return static_cast<int>(std::clamp(value, 0L, 1L << 16)); };
            frame.left = side(extents[0]);
            frame.right = side(extents[1]);
            frame.top = side(extents[2]);
            frame.bottom = side(extents[3]);
            // SDL learns the frame's place from the events it brings.
            SDL_PumpEvents();
            return frame;
        }
        SDL_Delay(kPollMs);
    } while (SDL_GetTicks() - start < static_cast<Uint32>(kMaxWaitMs));
    return frame;
}

bool WindowFrame::within(WindowSpot spot, int width, int height, const FrameBorders& frame, int areaX,
                         int areaY, int areaWidth, int areaHeight) {
    long long left = static_cast<long long>(spot.x) - frame.left;
    long long top = static_cast<long long>(spot.y) - frame.top;
    return left >= areaX && top >= areaY &&
           left + width + frame.width() <= static_cast<long long>(areaX) + areaWidth &&
           top + height + frame.height() <= static_cast<long long>(areaY) + areaHeight;
}

WindowSpot WindowFrame::centred(int width, int height, const FrameBorders& frame, int areaX, int areaY,
                                int areaWidth, int areaHeight) {
    auto place = [](long long area, long long areaSize, long long size, long long before) {
        long long spare = std::max(areaSize - size, 0LL);
        return static_cast<int>(area + spare / 2 + before);
    };
    return {place(areaX, areaWidth, static_cast<long long>(width) + frame.width(), frame.left),
            place(areaY, areaHeight, static_cast<long long>(height) + frame.height(), frame.top)};
}

}  // namespace kit
