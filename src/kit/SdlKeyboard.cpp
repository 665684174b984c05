#include "kit/SdlKeyboard.h"

#include <SDL.h>

#include <cstring>

namespace kit {
namespace {

struct KeyCode {
    SDL_Scancode scancode;
    int code;
};

// The eight keys the game reads, with their codes in the key table.
constexpr KeyCode kKeys[] = {
    {SDL_SCANCODE_UP, 0xC8}, {SDL_SCANCODE_DOWN, 0xD0}, {SDL_SCANCODE_LEFT, 0xCB}, {SDL_SCANCODE_RIGHT, 0xCD},
    {SDL_SCANCODE_Z, 0x2C},  {SDL_SCANCODE_X, 0x2D},    {SDL_SCANCODE_C, 0x2E},    {SDL_SCANCODE_V, 0x2F},
};

}  // namespace

void SdlKeyboard::read(char keys[256]) {
    std::memset(keys, 0, 256);
    int count = 0;
    const Uint8* state = SDL_GetKeyboardState(&count);
    if (state == nullptr) {
        return;
    }
    for (const KeyCode& key : kKeys) {
        if (key.scancode < count && state[key.scancode] != 0) {
            keys[key.code] = 1;
        }
    }
}

}  // namespace kit
