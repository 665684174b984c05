// The keyboard and joypads of the SDL backend: SdlKeyboard and SdlJoypads
// behind the kit's input interface.
#pragma once

#include "kit/InputBackend.h"
#include "kit/SdlJoypads.h"
#include "kit/SdlKeyboard.h"

namespace kit {

class SdlInput final : public InputBackend {
public:
    void begin() override { joypads_.begin(); }
    void end() override { joypads_.end(); }

    void read(char keys[256]) override { SdlKeyboard::read(keys); }
    int slots() override { return joypads_.slots(); }
    bool answers(int id) override { return joypads_.answers(id); }
    bool poll(int id) override { return joypads_.poll(id); }
    int mask(int pad) const override { return joypads_.mask(pad); }

private:
    SdlJoypads joypads_;
};

}  // namespace kit
