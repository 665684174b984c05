// The joypads of the SDL backend: SDL joysticks 0 to 3 are the game's joystick
// ids 0 to 3 (kit pad numbers 1 to 4). A joystick is opened when the game
// probes it and kept for the whole run; its state is what SDL saw at the
// core's last event pumping.
#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>

#include "kit/sdl/SdlOwned.h"

namespace kit {

class KitLog;

class SdlJoypads {
public:
    static constexpr int kPads = 4;
    // An axis counts as pushed beyond 35% of its travel from the centre.
    static constexpr int kDeadZone = 11469;

    // The mask of one pad's state: 0x01 down, 0x02 left, 0x04 right, 0x08 up
    // from the first two axes (outside the dead zone) and the first hat
    // (SDL_HAT_* bits); button n (bit n of buttons) in bit 4 + n for n < 24.
    static int maskOf(int axisX, int axisY, int hat, std::uint32_t buttons);

    SdlJoypads() = default;
    ~SdlJoypads() { end(); }
    SdlJoypads(const SdlJoypads&) = delete;
    SdlJoypads& operator=(const SdlJoypads&) = delete;

    // Starts SDL's joystick support unless already started: the game probes
    // its joypads before the rest of the kit starts.
    bool begin();
    // Where a failure to start SDL's joystick support is told from now on
    // (the kit's log, once the kit starts); nullptr for nowhere.
    void setLog(KitLog* log) { log_ = log; }
    // Closes every joystick and stops SDL's joystick support.
    void end();

    // How many joysticks SDL sees.
    int slots();
    // Whether joystick id (0..3) is there; opens it for the run.
    bool answers(int id);
    // Whether the joystick of id still answers this frame. One that was
    // unplugged fails until the same model is plugged in again.
    bool poll(int id);
    // The mask of kit pad number pad (1..4); 0 when it has no joystick.
    int mask(int pad) const;

private:
    bool reopen(int id);

    std::array<OwnedJoystick, kPads> pads_{};
    std::array<SDL_JoystickGUID, kPads> models_{};
    bool started_ = false;
    KitLog* log_ = nullptr;
};

}  // namespace kit
