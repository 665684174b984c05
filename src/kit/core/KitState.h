// The kit's one program-wide object, shared by the files that serve the
// kit's calls (KitCore, KitInput, KitSound). Not for the game.
//
// Every call that needs the platform goes through the backend handed over
// (kit::useBackend), without asking which backend it is.
#pragma once

#include <cstdint>

#include "kit/backend/Backend.h"
#include "kit/base/Clock.h"
#include "kit/base/KitConfig.h"
#include "kit/core/NoBackend.h"
#include "kit/files/InstanceLock.h"
#include "kit/files/KitLog.h"
#include "kit/picture/ImageStore.h"
#include "kit/picture/SoftwareRenderer.h"

namespace kit::detail {

struct KitState {
    KitConfig config;
    bool started = false;
    std::uint32_t colourKey = 0;
    ImageStore images;
    SoftwareRenderer renderer;
    KitLog log;
    InstanceLock lock;

    // Until a backend is handed over: nothing to open, no input, silence,
    // and the system's clock.
    NoVideo noVideo;
    NoInput noInput;
    SystemClock systemClock;
    NoSound silence;
    Backend none{noVideo, noInput, silence, systemClock, false};
    Backend* backend = &none;

    // The backend's sound while the kit runs; silence before the start and
    // after the end.
    SoundBackend& sound() { return started ? backend->sound : silence; }

    // An image or a sound file has just been loaded, or failed to load.
    void fileLoaded(const char* path) {
        if (backend->watch != nullptr) {
            backend->watch->fileLoaded(path);
        }
    }
};

// Constructed before main and destroyed after it: every drawing call reaches
// it, so it is a plain object rather than one made on first use behind a
// check.
extern KitState theKit;
inline KitState& kit() { return theKit; }

}  // namespace kit::detail
