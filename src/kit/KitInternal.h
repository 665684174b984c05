// How the kit's parts meet: the core (window, screen, messages) starts and
// ends the input and sound parts. Not for the game.
#pragma once

#include "kit/Kit.h"

namespace kit::detail {

// Input devices: keyboard and joysticks. Called by start() after the
// backend's video is up, and by end().
void startInput(Backend backend);
void endInput();

// Sound device: opened at start (a machine without one plays silently).
void startSound(Backend backend);
void endSound();

// Whether the game window has the keyboard focus (always true headless).
bool windowHasFocus();

// Reports one fault or fact to the log (and stderr when asked).
void report(const char* text, bool toStderr);

}  // namespace kit::detail
