// Reading a whole file into memory without exceptions.
#pragma once

#include <vector>

namespace kit {

// The bytes of the file at path; false when it is missing, not a plain
// file, unreadable or empty.
bool readFileBytes(const char* path, std::vector<unsigned char>* bytes);

}  // namespace kit
