// The kit: the one place that talks to the platform (window, screen, images,
// sound, keyboard, joypads, clock). The game above it calls these functions,
// and for files the helpers of kit/files and kit/base/CRand.h. Like the media
// layer the game was designed for, the kit is one program-wide object: hand
// it a backend, set it up, start it, use it, end it. How the kit is layered,
// and where a new part goes, is told in docs/architecture.md.
#pragma once

#include <cstdint>

#include "kit/backend/KeyCode.h"
#include "kit/backend/PlayType.h"

namespace kit {

// The parts that serve the kit (video, input, sound, clock): the SDL
// backend for the real program (kit/sdl/SdlBackend.h), a headless one for
// tests and benchmarks. Whoever starts the kit hands one over first, and it
// serves until another is handed over while the kit is not started; the
// parts must outlive their use. Until then every call finds no window, no
// joypads and silence, and start fails.
struct Backend;
void useBackend(Backend& backend);

// ---- Set-up, recorded while the kit is not started and applied at start ----
// With "Vram" 0 the game turns these three off: images stay in system memory
// and the present uses SDL's software renderer.
void setHardwareTextures(bool on);
void setVideoMemoryImages(bool on);
void setHardwareScreen(bool on);
// The logical screen and its colour depth (32, 16 or 8) and refresh rate.
int setScreenMode(int width, int height, int colourBits, int refreshRate);
// Whole-number window magnification; 0 or less counts as 1.
void setWindowScale(double scale);
// Non-zero: write "Log.txt" in the working directory.
void setLogging(int on);
void setWindowTitle(const char* utf8Title);
// true: a window; false: full screen.
void setWindowed(bool windowed);

// Starts the kit: 0 when started, -1 on failure (no display, or another copy
// of the program is running in the working folder). A folder where no lock
// can be taken does not stop the start.
int start();
// Ends the kit: releases the window, images, sounds and devices. Safe to call
// when not started. Everything recorded by the set-up calls returns to its
// default, so a new start begins afresh.
void end();
bool isStarted();

// From now on the quit signals (SIGINT, SIGHUP, SIGTERM) ask the program
// to quit at its next processMessages instead of ending it at once, with a
// watchdog for a quit that cannot be acted on; the streams and signals the
// system brings on the game's own writes no longer end it. start() does this
// too; a program calls it first thing, so that a signal during its start-up
// ends it as cleanly. What happens in each case is told in docs/files.md.
void catchQuitSignals();

// 0 while the program goes on; -1 once the window was closed or SIGINT,
// SIGHUP or SIGTERM arrived. While the window has lost focus it waits
// (without using the processor) until focus returns or quit.
int processMessages();

// Whether the program is to quit, as processMessages would say, without
// waiting: it handles the window's pending messages (so a close is seen)
// but never waits for focus. For long work outside the frame loop, such as
// loading, to stop early. true when the kit is not started.
bool quitRequested();

// Sleeps the given milliseconds (the headless backend does not sleep).
void waitMilliseconds(int ms);

// Milliseconds since an arbitrary start, wrapping like a 32-bit tick count.
std::uint32_t tickCount();

// Writes one line to "Log.txt" when logging is on (and always to the
// in-memory log the tests read). Adds the newline itself.
void logLine(const char* text);

// The report of a fault met (a file that could not be used, a save that
// failed, a start refused): one line on standard error, "lumbara: " and the
// text, and the text alone in the log. Every line the program writes on
// standard error goes through here, the kit's own included, so all read
// alike. Adds the newline itself.
void report(const char* text);

// ---- Images and drawing (software renderer on the 320 x 240 back buffer) ----
// Selects the back buffer as the draw target (-2 is the only target).
void setDrawTarget(int target);
// Loads a BMP (8-bit paletted, 24-bit or 32-bit) into a new handle, -1 when
// it fails. The image takes the transparent colour in force now.
int loadImage(const char* path);
// A handle for rectangle (x, y, w, h) of an image, sharing its pixels and
// colour key; -1 when the image handle is not valid.
int cutImage(int x, int y, int w, int h, int image);
// Releases a handle; -1 or an unknown handle does nothing.
void deleteImage(int handle);
// The colour key of images created from now on.
void setTransparentColour(int r, int g, int b);
// 0 none, 1 alpha, 2 additive (saturating); the parameter is limited to 0..255.
// Modes 3 and 4 draw as mode 0.
void setBlend(int mode, int parameter);
// Draws a handle with its top-left corner at (x, y); transparent: leave out
// colour-key pixels. Clipped to the screen.
void drawImage(int x, int y, int handle, bool transparent);
// Draws a handle scaled (nearest sample) to fill the rectangle from corner
// (x1, y1) to corner (x2, y2).
void drawImageStretched(int x1, int y1, int x2, int y2, int handle, bool transparent);
// Shows the back buffer (paced to 60 frames a second), then returns.
void present();
// Fills the back buffer with black.
void clearScreen();

// ---- Keyboard and joypads ----
// Fills 256 bytes, one per key code, non-zero while that key is down. All
// zero while the window lacks focus.
void readKeyboard(char keys[256]);
// Number of joystick ids the system supports (ids 0 .. n-1 may be probed).
int joypadSlots();
// Whether joystick id answers now (presence at start).
bool joypadAnswers(int id);
// Polls joystick id for this frame: false when it does not answer (unplugged).
bool pollJoypad(int id);
// The bit mask of joypad number pad (1..4, that is joystick id pad - 1):
// 0x01 down, 0x02 left, 0x04 right, 0x08 up, button n in bit 4 + n (n < 24);
// 0 when there is no such pad.
int joypadMask(int pad);

// ---- Sound ----
// Loads a WAV or MP3 with the given number of overlapping play buffers;
// -1 on failure. Whether music is decoded whole or while it plays follows
// setStreamingLoads at the moment of loading.
int loadSound(const char* path, int buffers);
// false (the start state): sounds are decoded whole at load; true: loaded
// sounds keep their file open and read and decode it while playing.
void setStreamingLoads(bool streaming);
// 0 or less silent, 255 full, above 255 as 255; v gives 10 log10(v / 255) dB.
void setSoundVolume(int volume, int handle);
// Plays from the start; each play takes the next of the sound's buffers in
// turn, restarting it when it still sounds.
void playSound(int handle, PlayType type);
// Stops every buffer of the sound.
void stopSound(int handle);
// Whether any buffer of the sound is sounding.
bool isSoundPlaying(int handle);

}  // namespace kit
