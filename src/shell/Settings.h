// The game's settings file (kSettingsFile, "./setting.ini"): the one place
// that reads and writes it. The file is a private-profile file
// (kit/files/Profile.h has its rules); a missing file reads as if every key
// were missing, and a missing key takes the value given below. Each part of
// the game reads the file when it starts up, the option screen again each
// time it opens, so each sees the file as it then stands.
#pragma once

#include <optional>
#include <string>

// A joypad's section, "JoyPad1" to "JoyPad4": each value is read as text of
// at most 15 characters, then as atoi reads it; a key that is missing or
// empty holds nothing.
struct PadSettings {
    std::optional<int> player;     // "Player": the player the pad serves
    std::optional<int> button[4];  // "Button1" to "Button4": its button for each game button
};

struct Settings {
    // "FullScreen" and "Zoom" of section "Window" as the start reads them:
    // text of at most 9 characters, then as atoi reads it.
    int fullScreen = 0;
    int zoom = 0;
    // The same two as the option screen reads them: the value's first
    // character alone, as atoi reads that one-character text. It is the
    // digit's value when that character is a digit and 0 for anything else
    // (a sign, a letter, a blank kept inside quotes, an empty value), so
    // "12" holds 1 and "-1" or "x" holds 0; never a number of two digits
    // nor a negative one.
    int fullScreenFirstCharValue = 0;
    int zoomFirstCharValue = 0;
    // Whole numbers as the private-profile integer read gives them.
    int vram = 1;         // "Window" "Vram"
    int colorBit = 32;    // "Window" "ColorBit"
    int log = 0;          // "Main" "Log"
    int streaming = 1;    // "Sound" "Streaming"
    int seVolume = 255;   // "Sound" "SEVolume"
    int bgmVolume = 255;  // "Sound" "BGMVolume"
    PadSettings pads[4];  // "JoyPad1" to "JoyPad4"
};

// Every key the game reads, from the file as it stands now.
Settings readSettings();

// Writes "FullScreen" and "Zoom" of section "Window" in one replacement of
// the file, keeping every other line; false, with why, when it cannot.
bool writeWindowSettings(const char* fullScreen, const char* zoom, std::string* why);
