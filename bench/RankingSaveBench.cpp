// The time of one ranking save, as the frame in which a name entry ends
// spends it: that difficulty's file read again, then a new result stored in
// its ranking, with the four files on the disk of the scratch folder (TMPDIR
// chooses it; the flushes cost what that disk makes them cost). A fixed
// number of saves, so that `strace -f -c -e trace=fsync
// build/bench/RankingSaveBench` gives the flushes of one save as its count
// divided by 200.
//
//   build/bench/RankingSaveBench
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "scenes/ScoreTable.h"
#include "support/HeadlessKit.h"

namespace {

constexpr int kSaves = 200;

void BM_RankingSave(benchmark::State& state) {
    test::HeadlessKit folder;
    std::filesystem::create_directory("Data");
    for (int difficulty = 0; difficulty < kDifficulties; ++difficulty) {
        std::string text;
        for (int place = 0; place < kRankingPlaces; ++place) {
            text += std::to_string(1000 - place) + " 60 5 OLD\n";
        }
        test::writeFile(rankingFilePath(difficulty), text);
    }
    ScoreTable table;
    int score = 2000;
    for (auto _ : state) {
        // Each result tops the "NORMAL" ranking; the other three stay as
        // they are.
        table.reread(1);
        table.insert(0, 1, ++score, 100, 6000, "NEW");
    }
}
BENCHMARK(BM_RankingSave)->Iterations(kSaves)->Unit(benchmark::kMicrosecond);

}  // namespace
