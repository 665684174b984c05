// Makes the game's images, sounds and data files in the runtime folder:
//   assetgen GAME_DIR
// or, for review, one PNG showing every picture with the rectangles the game
// cuts from it outlined and labelled:
//   assetgen --contact-sheet OUT.png GAME_DIR
// or, to judge the sound, a table of figures for every sound file:
//   assetgen --measure GAME_DIR
#include <cstdio>
#include <cstring>
#include <string>

#include "AssetWriter.h"
#include "BmpFile.h"
#include "ContactSheet.h"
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
    if (argc == 4 && std::strcmp(argv[1], "--contact-sheet") == 0) {
        // The sheet shows the pictures as the game will load them.
        std::vector<NamedImage> images;
        for (const ImageSet::Entry& entry : ImageSet::entries()) {
            const std::string path = std::string(argv[3]) + "/image/" + entry.file;
            auto image = BmpFile::read(path);
            if (!image) {
                std::fprintf(stderr, "assetgen: cannot read %s (run assetgen %s first)\n", path.c_str(),
                             argv[3]);
                return 1;
            }
            images.push_back({entry.file, std::move(*image)});
        }
        return ContactSheet::writePng(argv[2], images) ? 0 : 1;
    }
    if (argc == 3 && std::strcmp(argv[1], "--measure") == 0) {
        return SoundReport::measure(argv[2], stdout) ? 0 : 1;
    }
    std::fprintf(stderr,
                 "usage: assetgen GAME_DIR\n       assetgen --contact-sheet OUT.png GAME_DIR\n"
                 "       assetgen --measure GAME_DIR\n");
    return 2;
}
