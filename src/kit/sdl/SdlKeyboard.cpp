/*
 * Clears the game's 256-entry key table, then marks each of the eight mapped keys that SDL's
 * keyboard state shows as down, matching keys by scancode.
 */
#include "kit/sdl/SdlKeyboard.h"

#include <SDL.h>

#include <cstring>

#include "kit/backend/KeyCode.h"

namespace kit {
namespace {

struct ScancodeKey {
    SDL_Scancode scancode;
    KeyCode key;
};

// The eight keys the game reads, with their codes in the key table.
constexpr ScancodeKey kKeys[] = {
    {SDL_SCANCODE_UP, KeyCode::Up},     {SDL_SCANCODE_DOWN, KeyCode::Down},
    {SDL_SCANCODE_LEFT, KeyCode::Left}, {SDL_SCANCODE_RIGHT, KeyCode::Right},
    {SDL_SCANCODE_Z, KeyCode::Z},       {SDL_SCANCODE_X, KeyCode::X},
    {SDL_SCANCODE_C, KeyCode::C},       {SDL_SCANCODE_V, KeyCode::V},
};

}  // namespace

void SdlKeyboard::read(char keys[256]) {
    std::memset(keys, 0, 256);
    int count = 0;
    const Uint8* state = SDL_GetKeyboardState(&count);
    if (state == nullptr) {
        return;
    }
    for (const ScancodeKey& key : kKeys) {
        // The scancode is checked against the length SDL reports for its state array before that
        // array is read.
        if (key.scancode < count && state[key.scancode] != 0) {
            keys[keyIndex(key.key)] = 1;
        }
    }
}

}  // namespace kit
