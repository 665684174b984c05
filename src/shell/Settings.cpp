#include "shell/Settings.h"

#include <cstdint>

#include "kit/files/Profile.h"
#include "shell/Manifest.h"

namespace {

// The text as atoi reads it: the C library's atoi converts strtol's number
// to int, keeping its low 32 bits.
int atoiValue(const std::string& text) {
    return static_cast<int>(static_cast<std::uint32_t>(kit::leadingNumber(text)));
}

// A joypad key, read into a buffer of 16 characters: stored only when it is
// there and not empty.
std::optional<int> padValue(const kit::Profile& file, const char* section, const char* key) {
    std::string text = file.text(section, key, "", 16);
    if (text.empty()) {
        return std::nullopt;
    }
    return atoiValue(text);
}

}  // namespace

Settings readSettings() {
    const kit::Profile file(kSettingsFile);
    Settings settings;
    // Read into buffers of 10 characters at start, of 2 on the option screen.
    settings.fullScreen = atoiValue(file.text("Window", "FullScreen", "", 10));
    settings.zoom = atoiValue(file.text("Window", "Zoom", "", 10));
    settings.fullScreenFirstCharValue = atoiValue(file.text("Window", "FullScreen", "", 2));
    settings.zoomFirstCharValue = atoiValue(file.text("Window", "Zoom", "", 2));
    settings.vram = file.integer("Window", "Vram", settings.vram);
    settings.colorBit = file.integer("Window", "ColorBit", settings.colorBit);
    settings.log = file.integer("Main", "Log", settings.log);
    settings.streaming = file.integer("Sound", "Streaming", settings.streaming);
    settings.seVolume = file.integer("Sound", "SEVolume", settings.seVolume);
    settings.bgmVolume = file.integer("Sound", "BGMVolume", settings.bgmVolume);
    static const char* const kPadSections[4] = {"JoyPad1", "JoyPad2", "JoyPad3", "JoyPad4"};
    static const char* const kButtons[4] = {"Button1", "Button2", "Button3", "Button4"};
    for (int k = 0; k < 4; ++k) {
        PadSettings& pad = settings.pads[k];
        pad.player = padValue(file, kPadSections[k], "Player");
        for (int i = 0; i < 4; ++i) {
            pad.button[i] = padValue(file, kPadSections[k], kButtons[i]);
        }
    }
    return settings;
}

bool writeWindowSettings(const char* fullScreen, const char* zoom, std::string* why) {
    const kit::ProfileEntry entries[] = {{"FullScreen", fullScreen}, {"Zoom", zoom}};
    return kit::writeProfileStrings("Window", entries, 2, kSettingsFile, why);
}
