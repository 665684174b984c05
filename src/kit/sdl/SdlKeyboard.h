// The keyboard of the SDL backend: SDL's key state (kept current by the core's
// event pumping) laid onto the game's 256-entry key table. Keys are matched by
// position (scancode), so the layout of the keyboard does not move them.
#pragma once

namespace kit {

class SdlKeyboard {
public:
    // Fills keys[256]: non-zero for each of the game's keys that is down.
    static void read(char keys[256]);
};

}  // namespace kit
