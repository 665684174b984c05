// The set-up the game records before the kit starts; applied at start and
// back to these defaults at the end.
#pragma once

#include <string>

namespace kit {

struct KitConfig {
    bool hardwareTextures = true;
    bool videoMemoryImages = true;
    bool hardwareScreen = true;
    int screenWidth = 320;
    int screenHeight = 240;
    int colourBits = 32;
    int refreshRate = 60;
    double windowScale = 1.0;
    int logging = 0;
    std::string title;
    bool windowed = true;

    // Any hardware switch off selects the software present.
    bool softwareOnly() const { return !hardwareTextures || !videoMemoryImages || !hardwareScreen; }
    // The whole-number window magnification: 0 or less (and anything below
    // 1) counts as 1.
    int zoom() const {
        return windowScale < 1.0 ? 1 : windowScale > 64.0 ? 64 : static_cast<int>(windowScale);
    }
};

}  // namespace kit
