// Saves that the disk refuses midway: a full file system (a 64 KiB tmpfs,
// filled up) and a file-size limit that stops the writes. The rankings and
// the settings keep their old files byte for byte, no temporary file is
// left, each failed save says so once, and the game goes on with the new
// result in memory. Each case runs in a child process; the tmpfs is mounted
// in the child's own mount namespace and needs root (it skips without).
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>

#include "scenes/Option.h"
#include "scenes/ScoreTable.h"
#include "support/ChildProcess.h"
#include "support/HeadlessKit.h"

namespace fs = std::filesystem;

namespace {

// Makes the working folder a 64 KiB tmpfs of the child's own; false when
// this machine does not allow it.
bool mountSmallTmpfs() {
    std::string here = fs::current_path().string();
    if (!test::enterPrivateMountNamespace() ||
        ::mount("lumbara-test", here.c_str(), "tmpfs", 0, "size=64k") != 0) {
        return false;
    }
    // The working folder still names the folder under the mount.
    return ::chdir(here.c_str()) == 0;
}

// Fills the file system until it refuses another byte.
void fillDisk() {
    std::FILE* filler = std::fopen("filler", "wb");
    std::string block(4096, 'f');
    while (filler != nullptr && std::fwrite(block.data(), 1, block.size(), filler) == block.size() &&
           std::fflush(filler) == 0) {
    }
    if (filler != nullptr) {
        std::fclose(filler);
    }
}

// Stops every write past a few bytes; the signal the limit sends is ignored
// so the write fails instead.
void limitFileSize() {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{16, 16};
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

struct Refusal {
    const char* name;  // the case's name in the test list
    const char* what;
    bool (*prepare)();  // false: not possible here, skip
    void (*refuse)();
};

const Refusal kRefusals[] = {
    {"FullDisk", "a full disk", mountSmallTmpfs, fillDisk},
    {"FileSizeLimit", "a file-size limit", [] { return true; }, limitFileSize},
};

void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.what; }

const char* const kSettings = "[Window]\nFullScreen=0\nZoom=2\n[Sound]\nSEVolume=9\n";

std::string goodRanking() {
    std::string text;
    for (int place = 0; place < kRankingPlaces; ++place) {
        text += std::to_string(900 - place) + " 60 5 OLD\n";
    }
    return text;
}

// In the child: the good files, the refusal, one save of each kind, then the
// checks. Prints each fault; 0 when there is none.
int saveIntoRefusingDisk(const Refusal& refusal) {
    if (!refusal.prepare()) {
        return test::kChildSkipped;
    }
    fs::create_directory("Data");
    for (int difficulty = 0; difficulty < kDifficulties; ++difficulty) {
        test::writeFile(rankingFilePath(difficulty), goodRanking());
    }
    test::writeFile("setting.ini", kSettings);
    refusal.refuse();

    ScoreTable table;
    table.insert(0, 2, 5000, 7, 8, "NEW");
    Option option;
    option.windowSize = 2;
    option.save();

    if (table.entries[2][0].score != 5000) {
        test::childFault("the new result is not kept in memory");
    }
    for (int difficulty = 0; difficulty < kDifficulties; ++difficulty) {
        if (test::readFile(rankingFilePath(difficulty)) != goodRanking()) {
            test::childFault(std::string(rankingFilePath(difficulty)) + " changed");
        }
    }
    if (test::readFile("setting.ini") != kSettings) {
        test::childFault("setting.ini changed");
    }
    for (const char* folder : {".", "Data"}) {
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
            if (entry.path().extension() == ".tmp") {
                test::childFault(entry.path().string() + " was left behind");
            }
        }
    }
    return test::childFaults() == 0 ? 0 : 1;
}

class FullDisk : public testing::TestWithParam<Refusal> {};

TEST_P(FullDisk, FailedSavesKeepTheOldFilesWholeAndSaySoOnce) {
    const Refusal& refusal = GetParam();
    test::HeadlessKit folder(false);
    test::ChildOutcome out = test::runChild([&refusal] { return saveIntoRefusingDisk(refusal); });
    if (out.code == test::kChildSkipped) {
        GTEST_SKIP() << refusal.what << ": a tmpfs cannot be mounted here (needs root)";
    }
    EXPECT_EQ(out.code, 0) << out.output;
    EXPECT_EQ(test::linesWith(out.output, "FAULT"), 0) << out.output;
    // Only the ranking that took the result would change; the other three
    // are left alone, so the refusal meets that one alone.
    EXPECT_EQ(test::linesWith(out.output, "ranking file ./Data/masterscore.dat could not be written"), 1)
        << out.output;
    EXPECT_EQ(test::linesWith(out.output, "settings file ./setting.ini could not be written"), 1)
        << out.output;
    EXPECT_EQ(std::count(out.output.begin(), out.output.end(), '\n'), 2) << "nothing else is said:\n"
                                                                         << out.output;
}

std::string caseName(const testing::TestParamInfo<Refusal>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Refusals, FullDisk, testing::ValuesIn(kRefusals), caseName);

}  // namespace
