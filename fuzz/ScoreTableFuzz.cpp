// The four ranking files: the first byte of an input picks the difficulty,
// the rest is its file; the others are missing. The table read must be best
// first with names the fonts can show, and after a new result is stored
// (which writes its difficulty's file alone) the four files must read back
// as exactly the table in memory (but for one too long to read whole, which
// is kept).
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "FuzzFolder.h"
#include "scenes/ScoreTable.h"

namespace {

void checkSound(const ScoreTable& table) {
    for (const auto& places : table.entries) {
        for (int p = 0; p < kRankingPlaces; ++p) {
            fuzz::require(p == 0 || places[p].score <= places[p - 1].score, "best first");
            fuzz::require(std::memchr(places[p].name, '\0', sizeof places[p].name) != nullptr, "name ends");
            for (const char* c = places[p].name; *c != '\0'; ++c) {
                fuzz::require(*c >= 32 && *c <= 122, "name codes only");
            }
        }
    }
}

// Whether the file at path holds exactly these bytes.
bool fileHolds(const char* path, const std::uint8_t* data, std::size_t size) {
    std::ifstream file(path, std::ios::binary);
    std::string held((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return held.size() == size && std::memcmp(held.data(), data, size) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::enterScratchFolder();
    if (size == 0) {
        return 0;
    }
    int difficulty = data[0] % kDifficulties;
    for (int m = 0; m < kDifficulties; ++m) {
        fuzz::removeFile(rankingFilePath(m));
    }
    fuzz::writeInput(rankingFilePath(difficulty), data + 1, size - 1);
    ScoreTable table;
    checkSound(table);

    int place = table.findRank(size > 1 ? static_cast<int>(data[1]) * 1000 : 5, difficulty);
    if (place >= 0) {
        table.insert(place, difficulty, size > 1 ? data[1] * 1000 : 5, 123, 4567, "A B");
    } else {
        table.insert(kRankingPlaces - 1, (difficulty + 1) % kDifficulties, -7, 1, 2, "Z");
    }
    ScoreTable again;
    checkSound(again);
    for (int m = 0; m < kDifficulties; ++m) {
        // A file too long to read whole is kept as it was, never rewritten:
        // only the input's file can be, and then it reads as before.
        if (m == difficulty && fileHolds(rankingFilePath(m), data + 1, size - 1)) {
            continue;
        }
        for (int p = 0; p < kRankingPlaces; ++p) {
            const ScoreEntry& a = table.entries[m][p];
            const ScoreEntry& b = again.entries[m][p];
            fuzz::require(a.score == b.score && a.time == b.time && a.level == b.level &&
                              std::strcmp(a.name, b.name) == 0,
                          "the rewritten files read back as the table");
        }
    }
    return 0;
}
