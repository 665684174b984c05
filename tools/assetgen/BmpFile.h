// 24-bit uncompressed Windows bitmaps: the format of every picture the game
// loads. Reading is here for the tests and the contact sheet.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Image.h"

namespace BmpFile {

std::vector<unsigned char> encode(const Image& image);
bool write(const std::string& path, const Image& image);

// Decodes a 24-bit bottom-up bitmap; nothing for any other layout.
std::optional<Image> decode(const std::vector<unsigned char>& bytes);
std::optional<Image> read(const std::string& path);

}  // namespace BmpFile
