// What a backend gives the kit for the keyboard and the joypads (see Kit.h
// for what each call means to the game). The joypads are probed before the
// kit starts, so every call but read serves before begin.
#pragma once

namespace kit {

class KitLog;

class InputBackend {
public:
    virtual ~InputBackend() = default;

    // At the kit's start, once the window is open; what the backend has to
    // say goes to the log.
    virtual void begin(KitLog& log) = 0;
    // At the kit's end: releases every key and joypad.
    virtual void end() = 0;

    // Fills keys[256] as readKeyboard does; the kit calls it only while it
    // runs and the window has the focus.
    virtual void read(char keys[256]) = 0;
    // As joypadSlots, joypadAnswers, pollJoypad and joypadMask.
    virtual int slots() = 0;
    virtual bool answers(int id) = 0;
    virtual bool poll(int id) = 0;
    virtual int mask(int pad) const = 0;
};

}  // namespace kit
