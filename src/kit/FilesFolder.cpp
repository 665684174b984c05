/*
 * Picks the folder the game's files are read from: the working folder when it holds every mark
 * subfolder, else the program's own folder, else none. chooseFilesFolder only decides, which lets
 * it be called with any two paths. enterFilesFolder gathers the two real candidates, decides, and
 * changes the working directory when the program folder wins, falling back to Nowhere when that
 * change fails. chosen() turns the decision back into a path.
 */
#include "kit/FilesFolder.h"

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <system_error>

namespace fs = std::filesystem;

namespace kit {

namespace {

bool holdsFiles(const std::string& folder, const char* const* marks, std::size_t markCount) {
    // An empty path must not count: fs::path("") / mark is just the relative mark, which would be
    // tested against the working directory.
    if (folder.empty()) {
        return false;
    }
    // The error_code overload makes a missing or unreadable subfolder a plain false instead of an
    // exception; with markCount 0 any non-empty folder qualifies.
    for (std::size_t i = 0; i < markCount; ++i) {
        std::error_code error;
        if (!fs::is_directory(fs::path(folder) / marks[i], error)) {
            return false;
        }
    }
    return true;
}

}  // namespace

const std::string& FilesFolder::chosen() const {
    // Static, so the empty string returned for Nowhere outlives the call.
    static const std::string none;
    return where == Where::Working ? working : where == Where::Program ? program : none;
}

FilesFolder chooseFilesFolder(const std::string& working, const std::string& program,
                              const char* const* marks, std::size_t markCount) {
    FilesFolder folder;
    folder.working = working;
    folder.program = program;
    if (holdsFiles(working, marks, markCount)) {
        folder.where = FilesFolder::Where::Working;
    } else if (holdsFiles(program, marks, markCount)) {
        folder.where = FilesFolder::Where::Program;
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
    // For example "/opt/game/" becomes "/opt/game"; size > 1 keeps the root "/" as it is.
    while (folder.size() > 1 && folder.back() == '/') {
        folder.pop_back();
    }
    return folder;
}

FilesFolder enterFilesFolder(const char* const* marks, std::size_t markCount, std::string* why) {
    std::error_code error;
    const std::string working = fs::current_path(error).string();
    // When current_path fails, "" is passed, so the working folder can never be chosen.
    FilesFolder folder = chooseFilesFolder(error ? "" : working, programFolder(), marks, markCount);
    // Only Program needs a change of directory; Working is already current.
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
