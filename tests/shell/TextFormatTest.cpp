/*
 * Checks formatTime against a table of frame counts and their expected text, then checks that even
 * the most extreme int counts leave the formatted text short enough for a twelve-byte buffer.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "shell/Text.h"

namespace {

struct TimeCase {
    int frames;
    const char* text;
};

// Truncating 32-bit arithmetic; whole hours dropped; negative counts keep
// their signs in each field.
const TimeCase kTimeCases[] = {
    {0, "00:00:00"},      {1, "00:00:01"},      {2, "00:00:03"},        {59, "00:00:98"},
    {60, "00:01:00"},     {3599, "00:59:98"},   {3600, "01:00:00"},     {215999, "59:59:98"},
    {216000, "00:00:00"}, {-1, "00:00:-1"},     {-100, "00:-1:-66"},    {-3600, "-1:00:00"},
};

TEST(FormatTime, MatchesTheTable) {
    for (const TimeCase& c : kTimeCases) {
        char buffer[12];
        EXPECT_STREQ(formatTime(c.frames, buffer), c.text) << "frames " << c.frames;
    }
}

TEST(FormatTime, HugeCountsStayWithinTwelveBytes) {
    for (int frames : {2147483647, -2147483647 - 1, 21474837, -21474837}) {
        char buffer[16];
        // The x fill marks every byte; finding buffer[12] still x afterwards shows that formatTime
        // wrote nothing past bytes 0 to 11, terminator included.
        std::memset(buffer, 'x', sizeof buffer);
        formatTime(frames, buffer);
        EXPECT_LT(std::strlen(buffer), 12u);
        EXPECT_EQ(buffer[12], 'x');
    }
}

}  // namespace
