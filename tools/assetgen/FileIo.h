// Whole-file reads and writes for the generator's outputs.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace FileIo {

bool writeBytes(const std::string& path, const std::vector<unsigned char>& bytes);
bool writeText(const std::string& path, const std::string& text);
std::optional<std::vector<unsigned char>> readBytes(const std::string& path);
bool exists(const std::string& path);
// Creates the folder and its parents; true when it exists afterwards.
bool makeFolders(const std::string& path);

}  // namespace FileIo
