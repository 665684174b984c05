#include "shell/Input.h"

#include "kit/Kit.h"
#include "shell/Settings.h"

KeyboardState keyboardState = {};

namespace {

struct KeyBinding {
    kit::KeyCode key;
    int bit;
};
constexpr KeyBinding kKeys[8] = {
    {kit::KeyCode::Up, bit(InputBit::Up)},     {kit::KeyCode::Down, bit(InputBit::Down)},
    {kit::KeyCode::Left, bit(InputBit::Left)}, {kit::KeyCode::Right, bit(InputBit::Right)},
    {kit::KeyCode::Z, bit(InputBit::Button1)}, {kit::KeyCode::X, bit(InputBit::Button2)},
    {kit::KeyCode::C, bit(InputBit::Button3)}, {kit::KeyCode::V, bit(InputBit::Button4)},
};

// history[i] keeps the bits held in each of the i + 1 latest frames.
void shiftHistory(int* history, int held) {
    for (int i = kHistoryLength - 1; i >= 1; --i) {
        history[i] = history[i - 1] & held;
    }
    history[0] = held;
}

void setBit(int* word, int bit, bool on) {
    if (on) {
        *word |= bit;
    } else {
        *word &= ~bit;
    }
}

bool isEven(int n) { return n % 2 == 0; }

}  // namespace

Input::Input() : pads{}, frameCount(0) {
    // A pad whose section lacks "Player" serves nobody, and a missing
    // "ButtonN" gives that game button from no pad button.
    for (PadState& pad : pads) {
        pad.player = -1;
        for (int& b : pad.button) {
            b = -1;
        }
    }
    readConfig();
    detectPads();
    keyboardState.held = 0;
    for (PadState& pad : pads) {
        pad.held = 0;
    }
}

void Input::readConfig() {
    // A key that is missing or empty leaves its field as it was.
    const Settings settings = readSettings();
    for (int k = 0; k < 4; ++k) {
        const PadSettings& pad = settings.pads[k];
        pads[k].player = pad.player.value_or(pads[k].player);
        for (int i = 0; i < 4; ++i) {
            pads[k].button[i] = pad.button[i].value_or(pads[k].button[i]);
        }
    }
}

void Input::detectPads() {
    for (int k = 0; k < 4; ++k) {
        pads[k].present = isPadPresent(k);
    }
}

bool isPadPresent(int id) { return id < kit::joypadSlots() && kit::joypadAnswers(id); }

void Input::update() {
    // Keyboard words; its history still holds the 14 frames before this one.
    char keys[256];
    kit::readKeyboard(keys);
    KeyboardState& kb = keyboardState;
    for (const KeyBinding& binding : kKeys) {
        setBit(&kb.held, binding.bit, keys[kit::keyIndex(binding.key)] != 0);
    }
    kb.pressed = kb.held & ~kb.previous;
    kb.repeat = kb.pressed | (isEven(frameCount) ? kb.history[kHistoryLength - 1] : 0);

    for (int k = 0; k < 4; ++k) {
        PadState& pad = pads[k];
        if (!pad.present) {
            continue;
        }
        pad.previous = pad.held;
        shiftHistory(pad.history, pad.held);
        if (!kit::pollJoypad(k)) {
            // A pad that does not answer repeats its last words.
            continue;
        }
        int mask = kit::joypadMask(k + 1);
        setBit(&pad.held, bit(InputBit::Up), (mask & 0x08) != 0);
        setBit(&pad.held, bit(InputBit::Down), (mask & 0x01) != 0);
        setBit(&pad.held, bit(InputBit::Left), (mask & 0x02) != 0);
        setBit(&pad.held, bit(InputBit::Right), (mask & 0x04) != 0);
        for (int i = 0; i < 4; ++i) {
            int n = pad.button[i];
            bool down = n >= 0 && n <= 23 && (mask & (1 << (4 + n))) != 0;
            setBit(&pad.held, bit(InputBit::Button1) << i, down);
        }
        pad.pressed = pad.held & ~pad.previous;
        pad.repeat = pad.pressed | (isEven(frameCount) ? pad.history[kHistoryLength - 1] : 0);
    }

    kb.previous = kb.held;
    shiftHistory(kb.history, kb.held);
    // Counted past the largest int it goes on from the most negative one,
    // keeping the even and odd frames alternating.
    frameCount = static_cast<int>(static_cast<unsigned int>(frameCount) + 1u);
}

int Input::get(int player, InputKind kind) const {
    auto word = [kind](int held, int repeat, int pressed, const int* history) {
        switch (kind) {
            case InputKind::Held:
                return held;
            case InputKind::Repeat:
                return repeat;
            case InputKind::Pressed:
                return pressed;
            case InputKind::HeldLong:
                return history[kHistoryLength - 1];
        }
        return 0;
    };
    int result = 0;
    for (const PadState& pad : pads) {
        if (pad.present && pad.player == player) {
            result |= word(pad.held, pad.repeat, pad.pressed, pad.history);
        }
    }
    if (player == 0) {
        result |=
            word(keyboardState.held, keyboardState.repeat, keyboardState.pressed, keyboardState.history);
    }
    return result;
}

void Input::setKeyboardBits(bool on, int bits) { setBit(&keyboardState.held, bits, on); }
