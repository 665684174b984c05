// The kit's keyboard and joypad operations, served by the selected backend.
// The joypads are probed before the kit starts, so they do not wait for
// start; the keyboard is read only while the game window has the focus.
#include <cstring>

#include "kit/Headless.h"
#include "kit/KitState.h"

namespace kit {

using detail::kit;

void readKeyboard(char keys[256]) {
    std::memset(keys, 0, 256);
    if (kit().started && kit().platform->video.hasFocus()) {
        kit().platform->input.read(keys);
    }
}

int joypadSlots() { return kit().platform->input.slots(); }

bool joypadAnswers(int id) { return kit().platform->input.answers(id); }

bool pollJoypad(int id) { return kit().platform->input.poll(id); }

int joypadMask(int pad) { return kit().platform->input.mask(pad); }

namespace headless {

void setKey(int code, bool down) { kit().headlessInput.setKey(code, down); }
void releaseAllKeys() { kit().headlessInput.releaseAllKeys(); }
void setJoypad(int id, bool present, bool answers) { kit().headlessInput.setPad(id, present, answers); }
void setJoypadMask(int id, int mask) { kit().headlessInput.setMask(id, mask); }
void setJoypadSlots(int slots) { kit().headlessInput.setSlots(slots); }

}  // namespace headless
}  // namespace kit
