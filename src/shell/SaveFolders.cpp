/*
 * Checks at start whether the settings folder and the rankings folder can be written. If either
 * cannot, it reports one line naming which folder fails and the reason the kit gives.
 */
#include "shell/SaveFolders.h"

#include <filesystem>
#include <string>

#include "kit/Kit.h"
#include "kit/files/FileWrite.h"

void reportUnsavableFolders() {
    // The working folder by its full name: "." tells the player nothing.
    std::error_code error;
    std::string here = std::filesystem::current_path(error).string();
    std::string settingsWhy;
    std::string rankingsWhy;
    bool settings = kit::folderWritable(".", &settingsWhy, error ? nullptr : here.c_str());
    bool rankings = kit::folderWritable("./Data", &rankingsWhy);
    if (settings && rankings) {
        return;
    }
    std::string what = !settings && !rankings ? "rankings and settings" : settings ? "rankings" : "settings";
    // When both folders fail, the reason shown is the settings folder's; when only one fails, its
    // own reason is shown.
    std::string text = what + " cannot be saved in this folder (" + (settings ? rankingsWhy : settingsWhy) +
                       "); the game plays on and keeps the files as they are";
    kit::report(text.c_str());
}
