/*
 * Whole-file helpers that report failure as false or nullopt; the filesystem calls pass an error
 * code, so a failure there becomes a result instead of an exception.
 */
#include "FileIo.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace FileIo {

bool writeBytes(const std::string& path, const std::vector<unsigned char>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        return false;
    }
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

bool writeText(const std::string& path, const std::string& text) {
    return writeBytes(path, std::vector<unsigned char>(text.begin(), text.end()));
}

std::optional<std::vector<unsigned char>> readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    // An empty file yields an empty vector, not nullopt; nullopt means only that the file could
    // not be opened.
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

bool makeFolders(const std::string& path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    // The result of create_directories is not used, since it is false when the folder already
    // exists; is_directory answers true in that case too.
    return std::filesystem::is_directory(path, ec);
}

}  // namespace FileIo
