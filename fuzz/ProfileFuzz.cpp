// The settings file: any bytes as "setting.ini". Reading every key the game
// reads must be safe, and the game's own reading must give what the C
// library's atoi gives for the text a read into a buffer holds; a write of
// one key must either refuse and leave the file as it was, or give the new
// value while every other key reads as before.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "FuzzFolder.h"
#include "kit/files/Profile.h"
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
void checkGameReading(const kit::Profile& file) {
    const Settings settings = readSettings();
    const std::string window = file.text("Window", "Zoom", "", 10);
    fuzz::require(settings.zoom == std::atoi(window.c_str()), "Zoom reads as atoi reads its text");
    const std::string pad = file.text("JoyPad1", "Player", "", 16);
    fuzz::require(
        settings.pads[0].player == (!pad.empty() ? std::optional<int>(std::atoi(pad.c_str())) : std::nullopt),
        "a joypad's player reads as atoi reads its text");
}

// One key written, as the game writes its two.
bool writeKey(const char* section, const char* key, const char* value) {
    const kit::ProfileEntry entry{key, value};
    return kit::writeProfileStrings(section, &entry, 1, kPath);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::enterScratchFolder();
    fuzz::writeInput(kPath, data, size);
    const kit::Profile file(kPath);
    std::string before[sizeof kKeys / sizeof kKeys[0]];
    for (std::size_t i = 0; i < sizeof kKeys / sizeof kKeys[0]; ++i) {
        const std::string text = file.text(kKeys[i].section, kKeys[i].key, "<none>", 16);
        fuzz::require(text.size() < 16 && text.find('\0') == std::string::npos,
                      "a string read fits a buffer of its size, as a C string");
        before[i] = text;
        file.integer(kKeys[i].section, kKeys[i].key, 1);
    }
    checkGameReading(file);

    if (!writeKey("Window", "Zoom", "2")) {
        fuzz::require(readAll(kPath) == std::string(reinterpret_cast<const char*>(data), size),
                      "a refused write leaves the file as it was");
        return 0;
    }
    const kit::Profile written(kPath);
    fuzz::require(written.integer("Window", "Zoom", 0) == 2, "the written value reads back");
    for (std::size_t i = 0; i < sizeof kKeys / sizeof kKeys[0]; ++i) {
        fuzz::require(before[i] == written.text(kKeys[i].section, kKeys[i].key, "<none>", 16),
                      "a write keeps every other key");
    }
    return 0;
}
