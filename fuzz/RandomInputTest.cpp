// Runs a fuzz target without libFuzzer: its seed inputs, then a bounded
// number of inputs made from them by random changes (a fixed seed, so a run
// repeats exactly). LUMBARA_FUZZ_INPUTS sets how many (default 1000).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "shell/Manifest.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

std::string readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Whether the game writes the file (a ranking or the settings): its seed is
// then a fresh install's file, never the runtime folder's, which play
// changes.
bool isPlayerFile(const std::string& path) {
    if (path == inGameFolder(kSettingsFile)) {
        return true;
    }
    for (const char* ranking : kRankingFiles) {
        if (path == inGameFolder(ranking)) {
            return true;
        }
    }
    return false;
}

// The seed inputs of this target, as the seed list names them.
std::vector<std::string> seeds() {
    std::vector<std::string> inputs;
    std::istringstream list(readFile(FUZZ_SOURCE_DIR "/seeds.txt"));
    std::string line;
    while (std::getline(list, line)) {
        std::istringstream fields(line);
        std::string target;
        std::string prefix;
        std::string path;
        if (line.empty() || line[0] == '#' || !(fields >> target >> prefix >> path) ||
            target != FUZZ_TARGET) {
            continue;
        }
        std::string folder = path.rfind("seeds/", 0) == 0 ? FUZZ_SOURCE_DIR
                             : isPlayerFile(path)         ? LUMBARA_PLAYER_FILES_DIR
                                                          : LUMBARA_GAME_DIR;
        std::string bytes = readFile(folder + "/" + path);
        if (bytes.empty()) {
            continue;
        }
        inputs.push_back(prefix == "-" ? bytes
                                       : std::string(1, static_cast<char>(std::stoi(prefix))) + bytes);
    }
    return inputs;
}

// Text that readers of numbers and lines find hard.
const char* const kTokens[] = {
    "-2147483648", "2147483647", "1099511627776", "-0",           "+", "\n", "\r\n", " ", "\t", "=", "[",
    "]",           ";",          "\xff",          "\xe6\xbc\xa2", "0"};

std::string mutate(std::string input, std::mt19937& random) {
    int changes = 1 + static_cast<int>(random() % 8);
    for (int i = 0; i < changes; ++i) {
        std::size_t at = input.empty() ? 0 : random() % (input.size() + 1);
        switch (random() % 6) {
            case 0:
                if (at < input.size()) {
                    input[at] = static_cast<char>(input[at] ^ (1u << (random() % 8)));
                }
                break;
            case 1:
                if (at < input.size()) {
                    input[at] = static_cast<char>(random());
                }
                break;
            case 2:
                input.insert(at, kTokens[random() % (sizeof kTokens / sizeof kTokens[0])]);
                break;
            case 3:
                input.erase(at, random() % 16);
                break;
            case 4:
                input.insert(at, std::string(1 + random() % 64, static_cast<char>(random())));
                break;
            default:
                input.resize(at);
                break;
        }
    }
    return input;
}

void run(const std::string& input) {
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
}

TEST(RandomInput, SeedsAndTheirRandomChangesAreReadSafely) {
    std::vector<std::string> inputs = seeds();
    ASSERT_FALSE(inputs.empty()) << "no seed inputs for " FUZZ_TARGET " (has the asset generator run?)";
    for (const std::string& input : inputs) {
        run(input);
    }
    run("");
    long count = 1000;
    if (const char* text = std::getenv("LUMBARA_FUZZ_INPUTS")) {
        count = std::atol(text);
    }
    std::mt19937 random(20261214u);
    for (long i = 0; i < count; ++i) {
        std::string input = mutate(inputs[random() % inputs.size()], random);
        // Now and then build on a changed input, so changes pile up.
        if (random() % 4 == 0) {
            inputs.push_back(input);
        }
        run(input);
    }
}

}  // namespace
