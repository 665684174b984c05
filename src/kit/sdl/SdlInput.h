// The keyboard and joypads of the SDL backend: SdlKeyboard and SdlJoypads
// behind the kit's input interface.
#pragma once

#include "kit/backend/InputBackend.h"
#include "kit/sdl/SdlJoypads.h"
#include "kit/sdl/SdlKeyboard.h"

namespace kit {

class SdlInput final : public InputBackend {
public:
    void begin(KitLog& log) override {
        joypads_.setLog(&log);
        joypads_.begin();
    }
    void end() override {
        joypads_.end();
        joypads_.setLog(nullptr);
    }

    void read(char keys[256]) override { SdlKeyboard::read(keys); }
    int slots() override { return joypads_.slots(); }
    bool answers(int id) override { return joypads_.answers(id); }
    bool poll(int id) override { return joypads_.poll(id); }
    int mask(int pad) const override { return joypads_.mask(pad); }

private:
    SdlJoypads joypads_;
};

}  // namespace kit
