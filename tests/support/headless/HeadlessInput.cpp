/*
 * Holds the key and pad state that tests set, for the kit to read through InputBackend; end()
 * clears it all. Pads are indexed by joystick id 0..3.
 */
#include "support/headless/HeadlessInput.h"

#include <algorithm>

namespace kit {

void HeadlessInput::reset() {
    keys_.fill(0);
    pads_.fill(Pad{});
    slots_ = kDefaultSlots;
}

void HeadlessInput::setKey(int code, bool down) {
    // Codes outside 0..255 are ignored.
    if (code >= 0 && code < static_cast<int>(keys_.size())) {
        keys_[code] = down ? 1 : 0;
    }
}

// Copies all 256 key bytes, each 1 for down and 0 for up.
void HeadlessInput::read(char keys[256]) { std::copy(keys_.begin(), keys_.end(), keys); }

void HeadlessInput::setPad(int id, bool present, bool answers) {
    if (id >= 0 && id < kPads) {
        pads_[id].present = present;
        pads_[id].answers = answers;
    }
}

void HeadlessInput::setMask(int id, int mask) {
    if (id >= 0 && id < kPads) {
        pads_[id].mask = mask;
    }
}

bool HeadlessInput::answering(int id) const {
    // A pad answers only when it is both present and answering; a pad never set has both flags
    // false.
    return id >= 0 && id < kPads && pads_[id].present && pads_[id].answers;
}

// Kit pad numbers start at 1: pad 1 reads id 0, while pad 0 or pad 5 read 0.
int HeadlessInput::mask(int pad) const { return answering(pad - 1) ? pads_[pad - 1].mask : 0; }

}  // namespace kit
