// A backend: the parts that serve the kit, one per concern, each behind its
// interface, handed to the kit once by whoever starts it (kit::useBackend).
// The kit's core knows a backend only through this set. The drawing calls
// never pass through a backend: the software renderer and the image handles
// are the same for every backend, and a sprite's draw reaches them directly.
#pragma once

#include "kit/backend/InputBackend.h"
#include "kit/backend/KitWatch.h"
#include "kit/backend/SoundBackend.h"
#include "kit/backend/VideoBackend.h"
#include "kit/base/Clock.h"

namespace kit {

struct Backend {
    VideoBackend& video;
    InputBackend& input;
    SoundBackend& sound;
    // The tick count, the waits and the pacing.
    Clock& clock;
    // Whether start takes the program's lock in the working folder (the
    // headless backend only when a test asks: tests run many copies at once).
    bool takesLock = true;
    // What watches the kit's work; nullptr for nothing.
    KitWatch* watch = nullptr;
    // What sees the image cuts while it is set; nullptr for nothing.
    CutWatch* cutWatch = nullptr;
};

}  // namespace kit
