// The keyboard and joypads of the headless backend: whatever a test sets.
#pragma once

#include <array>

#include "kit/backend/InputBackend.h"

namespace kit {

class HeadlessInput final : public InputBackend {
public:
    static constexpr int kPads = 4;
    static constexpr int kDefaultSlots = 16;

    // Nothing to open: the keys and joypads are what the test set.
    void begin(KitLog&) override {}
    // Every key up, no joypad, 16 joystick ids.
    void end() override { reset(); }
    void reset();

    void setKey(int code, bool down);
    void releaseAllKeys() { keys_.fill(0); }
    void read(char keys[256]) override;

    void setPad(int id, bool present, bool answers);
    void setMask(int id, int mask);
    void setSlots(int slots) { slots_ = slots; }

    int slots() override { return slots_; }
    bool answers(int id) override { return answering(id); }
    bool poll(int id) override { return answering(id); }
    int mask(int pad) const override;

private:
    struct Pad {
        bool present = false;
        bool answers = false;
        int mask = 0;
    };

    // Whether joystick id is there and answers.
    bool answering(int id) const;

    std::array<char, 256> keys_{};
    std::array<Pad, kPads> pads_{};
    int slots_ = kDefaultSlots;
};

}  // namespace kit
