// The settings file: any bytes as "setting.ini". Reading every key the game
// reads must be safe, and the game's own reading must give what the C
// library's atoi gives for the text a read into a buffer holds; a write of
// one key must either refuse and leave the file as it was, or give the new
// value while every other key reads as before.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "FuzzFolder.h"
#include "kit/Profile.h"
#include "shell/Manifest.h"
#include "shell/Settings.h"

namespace {

constexpr const char* kPath = kSettingsFile;

struct Key {
    const char* section;
    const char* key;
};

constexpr Key kKeys[] = {
    {"Window", "FullScreen"}, {"Window", "Vram"},     {"Window", "ColorBit"}, {"Main", "Log"},
    {"Sound", "Streaming"},   {"Sound", "SEVolume"},  {"Sound", "BGMVolume"}, {"JoyPad1", "Player"},
    {"JoyPad2", "Button1"},   {"JoyPad4", "Button4"},
};

std::string readAll(const char* path) {
    std::string text;
    std::FILE* file = std::fopen(path, "rb");
    if (file != nullptr) {
        char chunk[8192];
        std::size_t got = 0;
        while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) {
            text.append(chunk, got);
        }
        std::fclose(file);
    }
    return text;
}

// The window keys as text of at most 9 characters, a joypad key as text of
// at most 15 stored only when not empty: then as atoi reads it.
void checkGameReading() {
    const Settings settings = readSettings();
    char window[10];
    kit::profileString("Window", "Zoom", "", window, sizeof window, kPath);
    fuzz::require(settings.zoom == std::atoi(window), "Zoom reads as atoi reads its text");
    char pad[16];
    const int n = kit::profileString("JoyPad1", "Player", "", pad, sizeof pad, kPath);
    fuzz::require(settings.pads[0].player == (n != 0 ? std::optional<int>(std::atoi(pad)) : std::nullopt),
                  "a joypad's player reads as atoi reads its text");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::enterScratchFolder();
    fuzz::writeInput(kPath, data, size);
    std::string before[sizeof kKeys / sizeof kKeys[0]];
    for (std::size_t i = 0; i < sizeof kKeys / sizeof kKeys[0]; ++i) {
        char text[16];
        int n = kit::profileString(kKeys[i].section, kKeys[i].key, "<none>", text, sizeof text, kPath);
        fuzz::require(
            n >= 0 && n < static_cast<int>(sizeof text) && std::strlen(text) == static_cast<std::size_t>(n),
            "a string read fits its buffer");
        before[i] = text;
        kit::profileInt(kKeys[i].section, kKeys[i].key, 1, kPath);
    }
    checkGameReading();

    if (!kit::writeProfileString("Window", "Zoom", "2", kPath)) {
        fuzz::require(readAll(kPath) == std::string(reinterpret_cast<const char*>(data), size),
                      "a refused write leaves the file as it was");
        return 0;
    }
    fuzz::require(kit::profileInt("Window", "Zoom", 0, kPath) == 2, "the written value reads back");
    for (std::size_t i = 0; i < sizeof kKeys / sizeof kKeys[0]; ++i) {
        char text[16];
        kit::profileString(kKeys[i].section, kKeys[i].key, "<none>", text, sizeof text, kPath);
        fuzz::require(before[i] == text, "a write keeps every other key");
    }
    return 0;
}
