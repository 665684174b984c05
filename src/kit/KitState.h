// The kit's one program-wide object, shared by the files that serve the
// kit's calls (KitCore, KitInput, KitSound). Not for the game.
//
// Each backend is a set of parts, one per concern (video, input, sound,
// clock), each behind that concern's interface. Selecting a backend picks
// its set once; every call from then on goes through the set picked,
// without asking which backend it is. The drawing calls never pass through
// a backend: the software renderer and the image handles are the same for
// both, and a sprite's draw reaches them directly.
#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "kit/Clock.h"
#include "kit/Headless.h"
#include "kit/HeadlessClock.h"
#include "kit/HeadlessInput.h"
#include "kit/HeadlessVideo.h"
#include "kit/ImageStore.h"
#include "kit/InputBackend.h"
#include "kit/InstanceLock.h"
#include "kit/Kit.h"
#include "kit/KitConfig.h"
#include "kit/KitLog.h"
#include "kit/MixerSound.h"
#include "kit/NoSound.h"
#include "kit/RecordedSound.h"
#include "kit/SdlInput.h"
#include "kit/SdlVideo.h"
#include "kit/SoftwareRenderer.h"
#include "kit/SoundBackend.h"
#include "kit/VideoBackend.h"

namespace kit::detail {

// One backend's parts.
struct Platform {
    Backend backend;
    VideoBackend& video;
    InputBackend& input;
    SoundBackend& sound;
    // The tick count and the waits.
    Clock& clock;
    // Whether start takes the program's lock (the headless backend only
    // when a test asks: tests run many copies at once).
    bool takesLock;
};

struct KitState {
    // ---- Shared by both backends ----
    KitConfig config;
    bool started = false;
    std::uint32_t colourKey = 0;
    ImageStore images;
    SoftwareRenderer renderer;
    KitLog log;
    InstanceLock lock;

    // ---- The SDL backend ----
    SystemClock systemClock;
    SdlVideo sdlVideo{systemClock};
    SdlInput sdlInput;
    MixerSound mixer;

    // ---- The headless backend ----
    HeadlessClock headlessClock;
    HeadlessVideo headlessVideo;
    HeadlessInput headlessInput;
    RecordedSound recordedSound;
    // The cuts made while a test records them (headless::recordCuts).
    bool recordingCuts = false;
    std::set<headless::CutCall> cuts;
    // A quit is asked while a file whose path holds this loads
    // (headless::requestQuitWhileLoading); empty: never.
    std::string quitWhileLoading;

    Platform sdl{Backend::Sdl, sdlVideo, sdlInput, mixer, systemClock, true};
    Platform headless{Backend::Headless, headlessVideo, headlessInput, recordedSound, headlessClock, false};
    // The selected backend: SDL until the program selects another.
    Platform* platform = &sdl;

    // The selected backend's sound while the kit runs; silence before the
    // start and after the end.
    NoSound silence;
    SoundBackend& sound() { return started ? platform->sound : silence; }
};

// Constructed before main and destroyed after it: every drawing call reaches
// it, so it is a plain object rather than one made on first use behind a
// check.
extern KitState theKit;
inline KitState& kit() { return theKit; }

}  // namespace kit::detail
