// Makes the game's images, sounds and data files in the runtime folder:
//   assetgen GAME_DIR
// the player's files (rankings, settings) as a fresh install has them,
// written whole into a folder of their own:
//   assetgen --player-files DIR
// or, to judge the sound, a table of figures for every sound file:
//   assetgen --measure GAME_DIR
#include <cstdio>
#include <cstring>
#include <string>

#include "AssetWriter.h"
#include "FileIo.h"
#include "SoundReport.h"

int main(int argc, char** argv) {
    if (argc == 2 && std::strncmp(argv[1], "--", 2) != 0) {
        const std::string dir = argv[1];
        if (!FileIo::makeFolders(dir)) {
            std::fprintf(stderr, "assetgen: cannot make the folder %s\n", dir.c_str());
            return 1;
        }
        return AssetWriter(dir).writeAll() ? 0 : 1;
    }
    if (argc == 3 && std::strcmp(argv[1], "--player-files") == 0) {
        return AssetWriter(argv[2]).writePristinePlayerFiles() ? 0 : 1;
    }
    if (argc == 3 && std::strcmp(argv[1], "--measure") == 0) {
        return SoundReport::measure(argv[2], stdout) ? 0 : 1;
    }
    std::fprintf(stderr,
                 "usage: assetgen GAME_DIR\n       assetgen --player-files DIR\n"
                 "       assetgen --measure GAME_DIR\n");
    return 2;
}
