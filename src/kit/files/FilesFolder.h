// Where a program that opens its files by paths relative to its working
// folder finds them. Started from a desktop launcher (whose working folder
// is the home folder) or by its path from another folder, the working folder
// is not the program's own; its files then lie beside its executable.
#pragma once

#include <cstddef>
#include <string>

namespace kit {

// A folder holds the program's files when every one of its marks (paths
// relative to the folder, such as "./image") is a folder there, and some of
// them when only some are. The program says what its marks are; the kit
// knows no names of its own.
struct FilesFolder {
    enum class Where { Working, Program, Nowhere };
    Where where = Where::Nowhere;
    // The working folder as the program found it, absolute; "" when the
    // system cannot tell (a working folder that was removed).
    std::string working;
    // The folder of the program's executable, absolute; "" when the system
    // cannot tell.
    std::string program;

    // The folder chosen: working or program; "" when neither holds the files.
    const std::string& chosen() const;
};

// The choice itself: the working folder when it holds the files (so a copy
// started in its own folder, or in a copy of it, uses that folder), else the
// program's folder when that does; failing both, the one that holds some of
// them, the program's first (a damaged install then starts and names what
// it lacks); else nowhere.
FilesFolder chooseFilesFolder(const std::string& working, const std::string& program,
                              const char* const* marks, std::size_t markCount);

// The folder of the running program's executable (SDL_GetBasePath, links
// followed), absolute and without a trailing '/'; "" when the system cannot
// tell. Needs no start, under either backend.
std::string programFolder();

// Chooses between this process's working folder and its program's folder,
// and makes the program's folder the working folder when that is chosen.
// Where is Nowhere, and why says what failed, when the program's folder
// holds the files but cannot be entered; why is left alone otherwise.
FilesFolder enterFilesFolder(const char* const* marks, std::size_t markCount, std::string* why);

}  // namespace kit
