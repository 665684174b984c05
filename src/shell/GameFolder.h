// The game's folder, found at start: the working folder when it holds the
// game's files (kGameFolderMarks), else the folder of the executable, which
// then becomes the working folder, so that every "./..." path of the game
// (the settings, the data, the pictures, the sounds, the lock and the log)
// lies in it. Started from a desktop launcher or by its path from another
// folder, the game so finds its own files and writes nothing where it was
// started.
#pragma once

#include "kit/files/FilesFolder.h"

// Finds the game's folder and enters it. When neither folder holds the
// game's files, says where it looked in one line on standard error and
// gives where Nowhere; nothing has been written anywhere then.
kit::FilesFolder enterGameFolder();

// One line in the kit's log naming the folder the game uses.
void logGameFolder(const kit::FilesFolder& folder);
