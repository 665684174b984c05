// The kit's keyboard and joypad operations, served by the selected backend.
// The joypads are probed before the kit starts, so they do not wait for
// start; the keyboard is read only while the game window has the focus.
#include <cstring>

#include "kit/Headless.h"
#include "kit/KitState.h"

namespace kit {

using detail::theKit;

void readKeyboard(char keys[256]) {
    std::memset(keys, 0, 256);
    if (theKit.started && theKit.platform->video.hasFocus()) {
        theKit.platform->input.read(keys);
    }
}

int joypadSlots() { return theKit.platform->input.slots(); }

bool joypadAnswers(int id) { return theKit.platform->input.answers(id); }

bool pollJoypad(int id) { return theKit.platform->input.poll(id); }

int joypadMask(int pad) { return theKit.platform->input.mask(pad); }

namespace headless {

void setKey(int code, bool down) { theKit.headlessInput.setKey(code, down); }
void releaseAllKeys() { theKit.headlessInput.releaseAllKeys(); }
void setJoypad(int id, bool present, bool answers) { theKit.headlessInput.setPad(id, present, answers); }
void setJoypadMask(int id, int mask) { theKit.headlessInput.setMask(id, mask); }
void setJoypadSlots(int slots) { theKit.headlessInput.setSlots(slots); }

}  // namespace headless
}  // namespace kit
