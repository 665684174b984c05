// Renders a four-seat match on the headless screen and keeps the picture as
// build/shots/multi-four-seats.png (through ImageMagick's convert, when it is
// installed), for a person to look at.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "scenes/MultiMatchDriver.h"

namespace {

using multitest::kSeatY;
using multitest::MultiMatchDriver;
using multitest::seatX;

bool writePpm(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) {
        return false;
    }
    std::fprintf(f, "P6\n320 240\n255\n");
    for (std::uint32_t p : kit::headless::presentedFrame()) {
        unsigned char rgb[3] = {static_cast<unsigned char>(p >> 16), static_cast<unsigned char>(p >> 8),
                                static_cast<unsigned char>(p)};
        std::fwrite(rgb, 1, 3, f);
    }
    return std::fclose(f) == 0;
}

TEST(MultiScreenshotTest, FourSeatMatch) {
    MultiMatchDriver d;
    d.toPlay({0, 1, 2, 3});
    d.frames(60);
    d.seat(0).comboFlag = 0;
    d.clearingLock(0, 4);  // four rows for seat 1
    d.clearingLock(2, 2);  // one row for seat 3
    d.clearingLock(3, 0);
    d.stackToTop(3);
    d.runUntil([&] { return d.seat(3).state == SeatState::Lost; }, 200);
    d.frames(30);

    EXPECT_EQ(d.matchState(), 4);
    for (int s = 0; s < 4; ++s) {
        EXPECT_TRUE(d.showsSprite(ImageId::Multi, {32 * s, 16, 32, 16}, seatX(s) + 8, kSeatY + 198)) << s;
    }
    EXPECT_TRUE(d.showsText(seatX(3) + 16, kSeatY + 96, "YOU LOSE"));
    EXPECT_GT(d.queued(1), 0);

    const std::string shots = std::string(LUMBARA_GAME_DIR) + "/../shots";
    ASSERT_EQ(std::system(("mkdir -p '" + shots + "'").c_str()), 0);
    const std::string ppm = shots + "/multi-four-seats.ppm";
    ASSERT_TRUE(writePpm(ppm));
    if (std::system("command -v convert >/dev/null 2>&1") == 0) {
        const std::string png = shots + "/multi-four-seats.png";
        EXPECT_EQ(std::system(("convert '" + ppm + "' '" + png + "'").c_str()), 0);
    }
}

}  // namespace
