#include "FuzzFolder.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "kit/Kit.h"
#include "support/headless/Headless.h"

namespace fuzz {

namespace {

std::string folder;

void removeFolder() {
    kit::end();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

void startKit() {
    kit::headless::use();
    if (kit::start() != 0) {
        std::fprintf(stderr, "the headless kit did not start\n");
        std::abort();
    }
}

}  // namespace

void enterScratchFolder() {
    // The kit keeps every line logged since its start; a restart now and
    // then keeps a long run's memory flat.
    static long inputs = 0;
    if (!folder.empty()) {
        if (++inputs % 4096 == 0) {
            kit::end();
            startKit();
        }
        return;
    }
    // Rewrites sync every file they write; in a memory-backed folder that
    // costs nothing, so many more inputs are tried in the same time.
    std::error_code ec;
    std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    if (::access("/dev/shm", W_OK | X_OK) == 0) {
        base = "/dev/shm";
    }
    std::string pattern = (base / "lumbara-fuzz-XXXXXX").string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (::mkdtemp(name.data()) == nullptr) {
        std::perror("mkdtemp");
        std::abort();
    }
    folder = name.data();
    std::filesystem::current_path(folder);
    std::filesystem::create_directory("Data");
    startKit();
    std::atexit(removeFolder);
}

void writeInput(const char* path, const std::uint8_t* data, std::size_t size) {
    std::FILE* file = std::fopen(path, "wb");
    if (file == nullptr) {
        std::perror(path);
        std::abort();
    }
    if (size > 0) {
        std::fwrite(data, 1, size, file);
    }
    std::fclose(file);
}

void removeFile(const char* path) { std::remove(path); }

void require(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "property broken: %s\n", what);
        std::abort();
    }
}

}  // namespace fuzz
