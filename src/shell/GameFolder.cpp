/*
 * Asks the kit to find and enter the folder holding the game's marked folders, and when neither
 * candidate holds them, builds one line on standard error saying where it looked. logGameFolder
 * then writes the folder that was chosen to the kit's log.
 */
#include "shell/GameFolder.h"

#include <string>

#include "kit/Kit.h"
#include "shell/Manifest.h"

namespace {

// "the folders Data, image, se and bgm", from the marks.
std::string markedFolders() {
    std::string text = "the folders ";
    for (std::size_t i = 0; i < kGameFolderMarkCount; ++i) {
        // No separator before the first mark, " and " before the last, ", " otherwise; the four
        // marks give "Data, image, se and bgm".
        text += i == 0 ? "" : i + 1 == kGameFolderMarkCount ? " and " : ", ";
        text += inGameFolder(kGameFolderMarks[i]);
    }
    return text;
}

std::string named(const std::string& folder) {
    return folder.empty() ? "(which the system does not tell)" : folder;
}

}  // namespace

kit::FilesFolder enterGameFolder() {
    std::string why;
    kit::FilesFolder folder = kit::enterFilesFolder(kGameFolderMarks, kGameFolderMarkCount, &why);
    if (folder.where != kit::FilesFolder::Where::Nowhere) {
        return folder;
    }
    std::string text;
    // A reason given by the kit comes before either message built here.
    if (!why.empty()) {
        text = "the game's folder " + why;
    } else if (!folder.working.empty() && folder.working == folder.program) {
        text = "the game's files (" + markedFolders() + ") are not in the working folder " + folder.working +
               ", which is also the program's folder";
    } else {
        text = "the game's files (" + markedFolders() + ") are neither in the working folder " +
               named(folder.working) + " nor in the program's folder " + named(folder.program);
    }
    kit::report((text + "; the game cannot start").c_str());
    return folder;
}

void logGameFolder(const kit::FilesFolder& folder) {
    std::string line = "game folder: " + folder.chosen();
    if (folder.where == kit::FilesFolder::Where::Working) {
        line += " (the working folder)";
    } else {
        line += ", the program's (the working folder " + named(folder.working) +
                " does not hold the game's files)";
    }
    kit::logLine(line.c_str());
}
