// Writes the asset pack into the game's runtime folder, every file where the
// manifest (shell/Manifest.h) puts it: the images, the game data, the sounds,
// and the player files (rankings, settings), which are written only when
// missing (or, into a folder of their own, whole).
#pragma once

#include <string>

class AssetWriter {
public:
    explicit AssetWriter(std::string gameDir) : dir_(std::move(gameDir)) {}

    bool writeImages();
    bool writeGameData();
    // The player's files (rankings, settings) as a fresh install has them,
    // each only where it is missing.
    bool writePlayerDefaults();
    // The same files written whatever stands there: the build keeps them
    // so in a folder of their own, for the tests, which need a fresh
    // install's files and never the runtime folder's, which play changes.
    bool writePristinePlayerFiles();
    bool writeSounds();
    bool writeAll();

private:
    bool writePlayerFiles(bool onlyWhereMissing);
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
