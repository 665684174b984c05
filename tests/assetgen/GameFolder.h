// Where the generator's tests find the files of the built runtime folder.
#pragma once

#include <string>

#include "shell/Manifest.h"

// A file of the manifest in the runtime folder.
inline std::string gameFile(const char* path) {
    return std::string(LUMBARA_GAME_DIR) + "/" + inGameFolder(path);
}
