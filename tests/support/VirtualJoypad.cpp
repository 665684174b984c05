/*
 * Wraps SDL's virtual joystick API. Attaching a virtual device yields a device index; opening that
 * device yields the joystick through which axis, hat and button values are set. Every change is
 * followed by SDL_JoystickUpdate so the new state is visible at once. The object starts SDL's
 * joystick subsystem and quits it on destruction only when its own start succeeded.
 */
#include "support/VirtualJoypad.h"

#include <SDL.h>

namespace kit {
namespace {

constexpr int kAxes = 2;
constexpr int kButtons = 24;
constexpr int kHats = 1;

SDL_Joystick* handle(void* joystick) { return static_cast<SDL_Joystick*>(joystick); }

}  // namespace

VirtualJoypad::VirtualJoypad() {
    // SDL_InitSubSystem returns 0 on success. Only then does the destructor call the matching
    // SDL_QuitSubSystem.
    ownsSubsystem_ = SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0;
    plugIn();
}

VirtualJoypad::~VirtualJoypad() {
    unplug();
    if (ownsSubsystem_) {
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    }
}

void VirtualJoypad::plugIn() {
    if (plugged()) {
        return;
    }
    // A negative result means attaching failed, and the pad stays unplugged.
    device_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, kAxes, kButtons, kHats);
    if (device_ < 0) {
        return;
    }
    // The virtual device takes its values through a joystick of its own.
    joystick_ = SDL_JoystickOpen(device_);
    refresh();
}

void VirtualJoypad::unplug() {
    if (!plugged()) {
        return;
    }
    // Other joysticks coming and going move device indices; the instance stays.
    SDL_JoystickID instance = joystick_ != nullptr ? SDL_JoystickInstanceID(handle(joystick_)) : -1;
    if (joystick_ != nullptr) {
        SDL_JoystickClose(handle(joystick_));
        joystick_ = nullptr;
    }
    // Searches for the device's current index by instance, because the index kept in device_ may
    // have moved.
    for (int device = 0; device < SDL_NumJoysticks(); ++device) {
        if (SDL_JoystickGetDeviceInstanceID(device) == instance && SDL_JoystickIsVirtual(device)) {
            SDL_JoystickDetachVirtual(device);
            break;
        }
    }
    device_ = -1;
    refresh();
}

void VirtualJoypad::setAxis(int axis, int value) {
    if (joystick_ != nullptr) {
        // The value is narrowed to Sint16, so the meaningful range is -32768..32767.
        SDL_JoystickSetVirtualAxis(handle(joystick_), axis, static_cast<Sint16>(value));
        refresh();
    }
}

void VirtualJoypad::setHat(int value) {
    if (joystick_ != nullptr) {
        // Hat 0 is the only hat the device was attached with.
        SDL_JoystickSetVirtualHat(handle(joystick_), 0, static_cast<Uint8>(value));
        refresh();
    }
}

void VirtualJoypad::setButton(int button, bool down) {
    if (joystick_ != nullptr) {
        SDL_JoystickSetVirtualButton(handle(joystick_), button, down ? SDL_PRESSED : SDL_RELEASED);
        refresh();
    }
}

void VirtualJoypad::refresh() { SDL_JoystickUpdate(); }

}  // namespace kit
