// What a backend gives the kit for sound (see Kit.h for what each call means
// to the game): SDL2_mixer, the headless record, or silence while the kit is
// not started.
#pragma once

#include "kit/backend/PlayType.h"

namespace kit {

class KitLog;

class SoundBackend {
public:
    virtual ~SoundBackend() = default;

    // At the kit's start: opens the device afresh (streaming loads off).
    // Start-up facts go to the log.
    virtual void begin(KitLog& log) = 0;
    // At the kit's end: stops and releases every sound, streaming loads off.
    virtual void end() = 0;

    virtual int load(const char* path, int buffers) = 0;
    virtual void setStreaming(bool streaming) = 0;
    virtual void setVolume(int volume, int handle) = 0;
    virtual void play(int handle, PlayType type) = 0;
    virtual void stop(int handle) = 0;
    virtual bool isPlaying(int handle) const = 0;
};

}  // namespace kit
