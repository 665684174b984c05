// The SDL backend: a window and its present through SDL2, the keyboard and
// joypads through SDL's events and joysticks, sound through SDL2_mixer, and
// the system's clock. The program's entry point makes one and hands it to
// the kit (kit::useBackend) before anything else; it must outlive the kit's
// end.
#pragma once

#include "kit/backend/Backend.h"
#include "kit/base/Clock.h"
#include "kit/sdl/MixerSound.h"
#include "kit/sdl/SdlInput.h"
#include "kit/sdl/SdlVideo.h"

namespace kit {

class SdlBackend {
public:
    SdlBackend() = default;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    Backend& parts() { return backend_; }

private:
    SystemClock clock_;
    SdlVideo video_{clock_};
    SdlInput input_;
    MixerSound sound_;
    Backend backend_{video_, input_, sound_, clock_};
};

}  // namespace kit
