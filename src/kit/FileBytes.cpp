#include "kit/FileBytes.h"

#include <cstdio>
#include <filesystem>

namespace kit {

bool readFileBytes(const char* path, std::vector<unsigned char>* bytes) {
    bytes->clear();
    std::error_code error;
    if (path == nullptr || !std::filesystem::is_regular_file(path, error)) {
        return false;
    }
    std::FILE* file = std::fopen(path, "rb");
    if (file == nullptr) {
        return false;
    }
    unsigned char block[65536];
    std::size_t got = 0;
    while ((got = std::fread(block, 1, sizeof block, file)) > 0) {
        bytes->insert(bytes->end(), block, block + got);
    }
    bool failed = std::ferror(file) != 0;
    std::fclose(file);
    return !failed && !bytes->empty();
}

}  // namespace kit
