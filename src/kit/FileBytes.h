// Reading whole files into memory inside the kit (sounds); the bounded read
// of the game's own files and of images is in Kit.h. Both read plain files
// only.
#pragma once

#include <vector>

namespace kit {

// The bytes of the file at path; false when it is missing, not a plain
// file, unreadable or empty.
bool readFileBytes(const char* path, std::vector<unsigned char>* bytes);

}  // namespace kit
