// Writes the asset pack into the game's runtime folder, every file where the
// manifest (shell/Manifest.h) puts it: the images, the game data, the sounds,
// and the player files (rankings, settings), which are written only when
// missing.
#pragma once

#include <string>

class AssetWriter {
public:
    explicit AssetWriter(std::string gameDir) : dir_(std::move(gameDir)) {}

    bool writeImages();
    bool writeGameData();
    bool writePlayerDefaults();
    bool writeSounds();
    bool writeAll();

private:
    // Where a file of the manifest lies in the folder being written.
    std::string at(const char* gamePath) const;
    // That place with its folder made; empty (and a message) when the folder
    // cannot be made.
    std::string place(const char* gamePath) const;
    // Says so when a write failed; returns whether it worked.
    static bool written(bool ok, const std::string& path);
    bool put(const char* gamePath, const std::string& text);
    std::string dir_;
};
