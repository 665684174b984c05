// 24-bit uncompressed Windows bitmaps: the format of every picture the game
// loads. (The tests read them back with the game's own loader.)
#pragma once

#include <string>
#include <vector>

#include "Image.h"

namespace BmpFile {

std::vector<unsigned char> encode(const Image& image);
bool write(const std::string& path, const Image& image);

}  // namespace BmpFile
