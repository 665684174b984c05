// Writes the asset pack into the game's runtime folder: "image", "Data",
// "se", "bgm" and "setting.ini". Player files (rankings, settings) are
// written only when missing.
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
    bool put(const std::string& relative, const std::string& text);
    std::string dir_;
};
