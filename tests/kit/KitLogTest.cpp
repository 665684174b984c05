#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "kit/files/KitLog.h"
#include "support/HeadlessKit.h"

namespace {

// Whether line is one that writer mark wrote: 100 marks and its number;
// counts it.
bool whole(const std::string& line, std::map<char, std::vector<int>>& seen) {
    constexpr std::size_t kMarks = 100;
    if (line.size() <= kMarks || line.find_first_not_of(line[0]) != kMarks ||
        line.find_first_not_of("0123456789", kMarks) != std::string::npos || seen.count(line[0]) == 0) {
        return false;
    }
    std::vector<int>& counts = seen[line[0]];
    std::size_t number = std::stoul(line.substr(kMarks));
    if (number >= counts.size()) {
        return false;
    }
    ++counts[number];
    return true;
}

// The display-loss handler writes its line from whichever thread Xlib calls
// it on, while the frame loop may be writing its own: two threads writing at
// once leave every line whole and once, in the file and in what the log's
// sink sees.
TEST(KitLog, TwoThreadsWritingLeaveEveryLineWhole) {
    test::HeadlessKit fixture(false);
    constexpr int kLinesEach = 4000;
    struct Kept final : kit::LogSink {
        std::vector<std::string> lines;
        void line(const std::string& text) override { lines.push_back(text); }
    } sink;
    kit::KitLog log;
    log.setSink(&sink);
    ASSERT_TRUE(log.begin(true, "Log.txt"));
    std::atomic<int> ready{0};
    auto writer = [&](char mark) {
        std::string marks(100, mark);
        ++ready;
        while (ready.load() < 2) {
        }
        for (int i = 0; i < kLinesEach; ++i) {
            log.line(marks + std::to_string(i));
        }
    };
    std::thread first(writer, 'a');
    std::thread second(writer, 'b');
    first.join();
    second.join();
    log.end();

    std::ifstream file("Log.txt");
    std::vector<std::string> fileLines;
    for (std::string line; std::getline(file, line);) {
        fileLines.push_back(line);
    }
    for (const auto& [where, lines] : {std::pair{"sink", sink.lines}, std::pair{"file", fileLines}}) {
        std::map<char, std::vector<int>> seen{{'a', std::vector<int>(kLinesEach)},
                                              {'b', std::vector<int>(kLinesEach)}};
        int broken = 0;
        for (const std::string& line : lines) {
            broken += whole(line, seen) ? 0 : 1;
        }
        EXPECT_EQ(broken, 0) << where;
        EXPECT_EQ(lines.size(), 2u * kLinesEach) << where;
        for (auto& [mark, counts] : seen) {
            for (int i = 0; i < kLinesEach; ++i) {
                ASSERT_EQ(counts[i], 1) << where << ": line " << i << " of writer " << mark;
            }
        }
    }
}

}  // namespace
