// The keyboard and joypads of the headless backend: whatever a test sets.
#pragma once

#include <array>

namespace kit {

class HeadlessInput {
public:
    static constexpr int kPads = 4;
    static constexpr int kDefaultSlots = 16;

    // Every key up, no joypad, 16 joystick ids.
    void reset();

    void setKey(int code, bool down);
    void releaseAllKeys() { keys_.fill(0); }
    void read(char keys[256]) const;

    void setPad(int id, bool present, bool answers);
    void setMask(int id, int mask);
    void setSlots(int slots) { slots_ = slots; }

    int slots() const { return slots_; }
    bool answers(int id) const;
    bool poll(int id) const { return answers(id); }
    int mask(int pad) const;

private:
    struct Pad {
        bool present = false;
        bool answers = false;
        int mask = 0;
    };

    std::array<char, 256> keys_{};
    std::array<Pad, kPads> pads_{};
    int slots_ = kDefaultSlots;
};

}  // namespace kit
