// The game's pictures, in the order the game loads them, each painted by its
// own painter.
#pragma once

#include <string>
#include <vector>

#include "Image.h"

struct NamedImage {
    std::string file;  // under "image/"
    Image image;
};

namespace ImageSet {

struct Entry {
    const char* file;
    int minWidth;
    int minHeight;
};

// All 28 files with the least size the game needs.
const std::vector<Entry>& entries();

// Paints every picture.
std::vector<NamedImage> paintAll();

}  // namespace ImageSet
