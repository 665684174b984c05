// The kit's keyboard and joypad operations, served by the backend selected
// now. The joypads are probed before the kit starts, so they do not wait for
// start; the keyboard is read only while the game window has the focus.
#include <cstring>

#include "kit/Headless.h"
#include "kit/HeadlessInput.h"
#include "kit/KitInternal.h"
#include "kit/SdlJoypads.h"
#include "kit/SdlKeyboard.h"

namespace kit {
namespace {

HeadlessInput& scripted() {
    static HeadlessInput input;
    return input;
}

SdlJoypads& joypads() {
    static SdlJoypads pads;
    return pads;
}

bool headlessNow() { return currentBackend() == Backend::Headless; }

}  // namespace

void readKeyboard(char keys[256]) {
    std::memset(keys, 0, 256);
    if (!isStarted() || !detail::windowHasFocus()) {
        return;
    }
    if (headlessNow()) {
        scripted().read(keys);
    } else {
        SdlKeyboard::read(keys);
    }
}

int joypadSlots() { return headlessNow() ? scripted().slots() : joypads().slots(); }

bool joypadAnswers(int id) { return headlessNow() ? scripted().answers(id) : joypads().answers(id); }

bool pollJoypad(int id) { return headlessNow() ? scripted().poll(id) : joypads().poll(id); }

int joypadMask(int pad) { return headlessNow() ? scripted().mask(pad) : joypads().mask(pad); }

namespace detail {

void startInput(Backend backend) {
    if (backend == Backend::Sdl) {
        joypads().begin();
    }
}

void endInput() {
    joypads().end();
    scripted().reset();
}

}  // namespace detail

namespace headless {

void setKey(int code, bool down) { scripted().setKey(code, down); }
void releaseAllKeys() { scripted().releaseAllKeys(); }
void setJoypad(int id, bool present, bool answers) { scripted().setPad(id, present, answers); }
void setJoypadMask(int id, int mask) { scripted().setMask(id, mask); }
void setJoypadSlots(int slots) { scripted().setSlots(slots); }

}  // namespace headless
}  // namespace kit
