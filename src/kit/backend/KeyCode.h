// The keys of the game by their codes in the 256-entry key table the kit
// fills (the codes of the media layer the game was designed for).
#pragma once

namespace kit {

// The eight keys the kit reads, by their codes in the 256-entry key table
// (the codes of the media layer the game was designed for).
enum class KeyCode : int {
    Up = 0xC8,
    Down = 0xD0,
    Left = 0xCB,
    Right = 0xCD,
    Z = 0x2C,
    X = 0x2D,
    C = 0x2E,
    V = 0x2F,
};
// The eight: the arrows up, down, left and right, then Z, X, C and V.
inline constexpr KeyCode kKeyCodes[8] = {KeyCode::Up, KeyCode::Down, KeyCode::Left, KeyCode::Right,
                                         KeyCode::Z,  KeyCode::X,    KeyCode::C,    KeyCode::V};
// A key's place in the key table.
constexpr int keyIndex(KeyCode key) { return static_cast<int>(key); }

}  // namespace kit
