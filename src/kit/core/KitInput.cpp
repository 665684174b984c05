// The kit's keyboard and joypad operations, served by the backend handed over.
// The joypads are probed before the kit starts, so they do not wait for
// start; the keyboard is read only while the game window has the focus.
#include <cstring>

#include "kit/Kit.h"
#include "kit/core/KitState.h"

namespace kit {

using detail::kit;

void readKeyboard(char keys[256]) {
    std::memset(keys, 0, 256);
    if (kit().started && kit().backend->video.hasFocus()) {
        kit().backend->input.read(keys);
    }
}

int joypadSlots() { return kit().backend->input.slots(); }

bool joypadAnswers(int id) { return kit().backend->input.answers(id); }

bool pollJoypad(int id) { return kit().backend->input.poll(id); }

int joypadMask(int pad) { return kit().backend->input.mask(pad); }

}  // namespace kit
