#include "shell/Settings.h"

#include <charconv>
#include <cstdint>
#include <limits>

#include "kit/Profile.h"
#include "shell/Manifest.h"

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The first `length` characters of the value, as far as a zero byte: what a
// read into a buffer of length + 1 characters holds.
std::string cut(const std::string* value, std::size_t length) {
    if (value == nullptr) {
        return "";
    }
    std::string text = value->substr(0, length);
    return text.substr(0, text.find('\0'));
}

// The text as atoi reads it: blanks skipped, an optional sign, the digits
// that follow; 0 when there is no number. The C library's atoi converts
// through a 64-bit long (held to its range) and then to int, keeping the low
// 32 bits; so does this. No text the game cuts (at most 15 characters)
// reaches past int's range by more than that.
int atoiValue(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i])) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // The sign is taken here, so a second one ("+-5") is no number.
    if (i >= text.size() || !isDigit(text[i])) {
        return 0;
    }
    const std::uint64_t limit = negative ? std::uint64_t{1} << 63 : std::numeric_limits<std::int64_t>::max();
    std::uint64_t magnitude = 0;
    std::from_chars_result read = std::from_chars(text.data() + i, text.data() + text.size(), magnitude);
    if (read.ec == std::errc::result_out_of_range || magnitude > limit) {
        magnitude = limit;
    }
    const std::uint64_t bits = negative ? 0 - magnitude : magnitude;
    return static_cast<int>(static_cast<std::uint32_t>(bits));
}

// A joypad key: stored only when it is there and not empty.
std::optional<int> padValue(const kit::Profile& file, const char* section, const char* key) {
    std::string text = cut(file.value(section, key), 15);
    if (text.empty()) {
        return std::nullopt;
    }
    return atoiValue(text);
}

}  // namespace

Settings readSettings() {
    const kit::Profile file(kSettingsFile);
    Settings settings;
    const std::string* fullScreen = file.value("Window", "FullScreen");
    const std::string* zoom = file.value("Window", "Zoom");
    settings.fullScreen = atoiValue(cut(fullScreen, 9));
    settings.zoom = atoiValue(cut(zoom, 9));
    settings.fullScreenDigit = atoiValue(cut(fullScreen, 1));
    settings.zoomDigit = atoiValue(cut(zoom, 1));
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
