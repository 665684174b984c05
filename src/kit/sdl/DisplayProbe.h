// Why SDL found no display to open when it may be there: the process has
// (almost) no file descriptor left for the connection (a low `ulimit -n`),
// where SDL would only fall back to a driver that shows nothing.
#pragma once

#include <string>

namespace kit {

class DisplayProbe {
public:
    // With SDL's video ended: "" when the file descriptors are not the
    // cause; else why, as "no file descriptor left to open the display
    // (1 free; ulimit -n 12)". They are the cause where a connection to the
    // display fails for want of one, or where it opens but fewer are free
    // than SDL's X11 driver takes to start.
    static std::string descriptorShortage();

    // SDL's X11 driver opens two connections to the display and reads the
    // X authority file as it starts.
    static constexpr long kDescriptorsForVideo = 3;
    // The free file descriptors (the limit less those open); -1 when
    // unknown.
    static long freeDescriptors();
};

}  // namespace kit
