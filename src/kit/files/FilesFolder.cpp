#include "kit/files/FilesFolder.h"

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <system_error>

namespace fs = std::filesystem;

namespace kit {

namespace {

// How many of the marks are folders in folder.
std::size_t marksHeld(const std::string& folder, const char* const* marks, std::size_t markCount) {
    std::size_t held = 0;
    for (std::size_t i = 0; i < markCount && !folder.empty(); ++i) {
        std::error_code error;
        held += fs::is_directory(fs::path(folder) / marks[i], error) ? 1 : 0;
    }
    return held;
}

}  // namespace

const std::string& FilesFolder::chosen() const {
    static const std::string none;
    return where == Where::Working ? working : where == Where::Program ? program : none;
}

FilesFolder chooseFilesFolder(const std::string& working, const std::string& program,
                              const char* const* marks, std::size_t markCount) {
    FilesFolder folder;
    folder.working = working;
    folder.program = program;
    const std::size_t inWorking = marksHeld(working, marks, markCount);
    const std::size_t inProgram = marksHeld(program, marks, markCount);
    // Whole sets first, the working folder's before the program's; then an
    // install that lost some of its folders, the program's first (a working
    // folder that merely has a folder of one of those names is more likely
    // someone else's), so that it starts and names what it lacks.
    if (inWorking == markCount && markCount > 0) {
        folder.where = FilesFolder::Where::Working;
    } else if (inProgram == markCount && markCount > 0) {
        folder.where = FilesFolder::Where::Program;
    } else if (inProgram > 0 && program != working) {
        folder.where = FilesFolder::Where::Program;
    } else if (inWorking > 0) {
        folder.where = FilesFolder::Where::Working;
    }
    return folder;
}

std::string programFolder() {
    // SDL's own answer (from /proc/self/exe on Linux) ends in '/'.
    std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), &SDL_free);
    if (base == nullptr || base.get()[0] == '\0') {
        return "";
    }
    std::string folder = base.get();
    while (folder.size() > 1 && folder.back() == '/') {
        folder.pop_back();
    }
    return folder;
}

FilesFolder enterFilesFolder(const char* const* marks, std::size_t markCount, std::string* why) {
    std::error_code error;
    const std::string working = fs::current_path(error).string();
    FilesFolder folder = chooseFilesFolder(error ? "" : working, programFolder(), marks, markCount);
    if (folder.where == FilesFolder::Where::Program) {
        fs::current_path(folder.program, error);
        if (error) {
            folder.where = FilesFolder::Where::Nowhere;
            if (why != nullptr) {
                *why = "cannot enter " + folder.program + " (" + error.message() + ")";
            }
        }
    }
    return folder;
}

}  // namespace kit
