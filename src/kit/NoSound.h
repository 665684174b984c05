// The sound of a kit that is not started: every load gives -1 and every
// other call does nothing.
#pragma once

#include "kit/SoundBackend.h"

namespace kit {

class NoSound final : public SoundBackend {
public:
    void begin(KitLog&) override {}
    void end() override {}
    int load(const char*, int) override { return -1; }
    void setStreaming(bool) override {}
    void setVolume(int, int) override {}
    void play(int, PlayType) override {}
    void stop(int) override {}
    bool isPlaying(int) const override { return false; }
};

}  // namespace kit
