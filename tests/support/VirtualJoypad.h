// A joystick that exists only in software, seen by the SDL backend like a
// plugged-in one: for checking the SDL joypad path without a device. It has
// two axes, one hat and 24 buttons; each change is visible to the kit at
// once.
#pragma once

namespace kit {

class VirtualJoypad {
public:
    // Plugs it in (starting SDL's joystick support when needed).
    VirtualJoypad();
    // Unplugs it when still plugged in.
    ~VirtualJoypad();
    VirtualJoypad(const VirtualJoypad&) = delete;
    VirtualJoypad& operator=(const VirtualJoypad&) = delete;

    bool plugged() const { return device_ >= 0; }
    void setAxis(int axis, int value);
    void setHat(int value);
    void setButton(int button, bool down);
    // Unplugs it; the same model plugged in again is a new joystick to SDL.
    void unplug();
    void plugIn();

private:
    void refresh();

    int device_ = -1;
    void* joystick_ = nullptr;
    bool ownsSubsystem_ = false;
};

}  // namespace kit
