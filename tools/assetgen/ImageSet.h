// The game's pictures, each painted by its own painter; the manifest
// (shell/Manifest.h) names their files and the order the game loads them in.
#pragma once

#include <vector>

#include "Image.h"
#include "shell/ImageId.h"

namespace ImageSet {

struct Entry {
    const char* file;  // under "image/"
    int minWidth;
    int minHeight;
};

// All 28 files in the game's load order, with the least size the game needs
// of each (it cuts nothing outside it).
const std::vector<Entry>& entries();

// Paints the picture of an image slot.
Image paint(ImageId slot);

}  // namespace ImageSet
