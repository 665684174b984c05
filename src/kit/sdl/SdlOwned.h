// Owning pointers for the objects the kit makes through SDL: each frees its
// object with SDL's own call for it when reset or destroyed.
#pragma once

#include <SDL.h>

#include <memory>

namespace kit {

// A deleter that hands the object to destroy.
template <auto destroy>
struct SdlFree {
    template <typename T>
    void operator()(T* object) const {
        destroy(object);
    }
};

using OwnedWindow = std::unique_ptr<SDL_Window, SdlFree<SDL_DestroyWindow>>;
using OwnedRenderer = std::unique_ptr<SDL_Renderer, SdlFree<SDL_DestroyRenderer>>;
using OwnedTexture = std::unique_ptr<SDL_Texture, SdlFree<SDL_DestroyTexture>>;
using OwnedJoystick = std::unique_ptr<SDL_Joystick, SdlFree<SDL_JoystickClose>>;

}  // namespace kit
