/*
 * Turns SDL joysticks into the kit's joypads. SDL's joystick support starts on first need (begin,
 * slots or answers) and stays up until end. answers opens a pad lazily and records its model GUID,
 * and poll keeps it alive by reopening a device of that model once the old handle is detached.
 * mask reads the open handle's first two axes, first hat and up to 24 buttons, and folds them into
 * one int through maskOf.
 */
#include "kit/sdl/SdlJoypads.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

#include "kit/files/KitLog.h"

namespace kit {
namespace {

// Buttons land in bits 4 to 27, so the highest (bit 27) stays below the sign bit of int.
constexpr int kMaskButtons = 24;

bool sameModel(const SDL_JoystickGUID& a, const SDL_JoystickGUID& b) {
    return std::memcmp(a.data, b.data, sizeof a.data) == 0;
}

}  // namespace

// For example, axisY 20000 (above 11469) gives 0x01, a hat of SDL_HAT_LEFT adds 0x02 and button 0
// adds bit 4 (0x10), so the mask is 0x13.
int SdlJoypads::maskOf(int axisX, int axisY, int hat, std::uint32_t buttons) {
    int mask = 0;
    if (axisY > kDeadZone || (hat & SDL_HAT_DOWN) != 0) {
        mask |= 0x01;
    }
    if (axisX < -kDeadZone || (hat & SDL_HAT_LEFT) != 0) {
        mask |= 0x02;
    }
    if (axisX > kDeadZone || (hat & SDL_HAT_RIGHT) != 0) {
        mask |= 0x04;
    }
    if (axisY < -kDeadZone || (hat & SDL_HAT_UP) != 0) {
        mask |= 0x08;
    }
    for (int n = 0; n < kMaskButtons; ++n) {
        if ((buttons >> n) & 1u) {
            mask |= 1 << (4 + n);
        }
    }
    return mask;
}

bool SdlJoypads::begin() {
    if (started_) {
        return true;
    }
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) {
        std::string text = std::string("input: no joystick support (") + SDL_GetError() + ")";
        if (log_ != nullptr) {
            log_->line(text);
        }
        return false;
    }
    started_ = true;
    return true;
}

void SdlJoypads::end() {
    // After SDL_Quit the joysticks are already closed.
    bool closable = started_ && SDL_WasInit(SDL_INIT_JOYSTICK) != 0;
    // release drops the pointer without calling SDL_JoystickClose, so handles SDL has already
    // closed are not closed again.
    for (OwnedJoystick& pad : pads_) {
        if (closable) {
            pad.reset();
        } else {
            pad.release();
        }
    }
    if (closable) {
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    }
    started_ = false;
}

// Starts joystick support on demand; when it cannot start, no joysticks are reported.
int SdlJoypads::slots() { return begin() ? SDL_NumJoysticks() : 0; }

bool SdlJoypads::answers(int id) {
    if (id < 0 || id >= kPads || !begin()) {
        return false;
    }
    // The model is recorded only at the first open, so reopen later looks for that same model.
    if (pads_[id] == nullptr) {
        if (id >= SDL_NumJoysticks()) {
            return false;
        }
        pads_[id].reset(SDL_JoystickOpen(id));
        if (pads_[id] == nullptr) {
            return false;
        }
        models_[id] = SDL_JoystickGetGUID(pads_[id].get());
    }
    return SDL_JoystickGetAttached(pads_[id].get()) == SDL_TRUE;
}

bool SdlJoypads::poll(int id) {
    if (id < 0 || id >= kPads || pads_[id] == nullptr) {
        return false;
    }
    if (SDL_JoystickGetAttached(pads_[id].get()) == SDL_TRUE) {
        return true;
    }
    return reopen(id);
}

bool SdlJoypads::reopen(int id) {
    // A device is free when none of the other pads holds it.
    for (int device = 0; device < SDL_NumJoysticks(); ++device) {
        SDL_JoystickID instance = SDL_JoystickGetDeviceInstanceID(device);
        bool held = std::any_of(pads_.begin(), pads_.end(), [instance](const OwnedJoystick& pad) {
            return pad != nullptr && SDL_JoystickGetAttached(pad.get()) == SDL_TRUE &&
                   SDL_JoystickInstanceID(pad.get()) == instance;
        });
        if (held || !sameModel(SDL_JoystickGetDeviceGUID(device), models_[id])) {
            continue;
        }
        OwnedJoystick again(SDL_JoystickOpen(device));
        if (again == nullptr) {
            continue;
        }
        // Move assignment closes the detached handle through its deleter.
        pads_[id] = std::move(again);
        return true;
    }
    return false;
}

int SdlJoypads::mask(int pad) const {
    if (pad < 1 || pad > kPads) {
        return 0;
    }
    // Pad numbers are 1-based: pad 1 reads pads_[0].
    SDL_Joystick* joystick = pads_[pad - 1].get();
    if (joystick == nullptr || SDL_JoystickGetAttached(joystick) != SDL_TRUE) {
        return 0;
    }
    int axes = SDL_JoystickNumAxes(joystick);
    int x = axes >= 1 ? SDL_JoystickGetAxis(joystick, 0) : 0;
    int y = axes >= 2 ? SDL_JoystickGetAxis(joystick, 1) : 0;
    int hat = SDL_JoystickNumHats(joystick) >= 1 ? SDL_JoystickGetHat(joystick, 0) : 0;
    std::uint32_t buttons = 0;
    // Buttons past the 24th are ignored, as maskOf has no bits for them.
    int count = std::min(SDL_JoystickNumButtons(joystick), kMaskButtons);
    for (int n = 0; n < count; ++n) {
        if (SDL_JoystickGetButton(joystick, n) != 0) {
            buttons |= 1u << n;
        }
    }
    return maskOf(x, y, hat, buttons);
}

}  // namespace kit
