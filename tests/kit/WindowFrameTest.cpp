#include <gtest/gtest.h>

#include "kit/sdl/WindowFrame.h"

namespace {

// Openbox's frame in its default theme: a 20-row title bar, 1-pixel borders.
const kit::FrameBorders kTitled{20, 1, 1, 1};

// A framed window is centred frame and all, inside an area that may start
// below a panel; one larger than the area keeps its title bar in reach.
TEST(WindowFrame, CentredFrameAndAll) {
    struct Case {
        const char* what;
        int width, height;
        kit::FrameBorders frame;
        int areaX, areaY, areaWidth, areaHeight;
        int x, y;
    };
    const Case cases[] = {
        {"one row to spare", 960, 720, kTitled, 0, 0, 1000, 742, 20, 20},
        {"exactly the area", 960, 720, kTitled, 0, 0, 962, 741, 1, 20},
        {"below a panel", 640, 480, kTitled, 0, 30, 1000, 710, 180, 154},
        {"no frame", 640, 480, {}, 0, 0, 800, 600, 80, 60},
        {"larger than the area", 320, 240, kTitled, 10, 30, 300, 200, 11, 50},
    };
    for (const Case& c : cases) {
        kit::WindowSpot spot = kit::WindowFrame::centred(c.width, c.height, c.frame, c.areaX, c.areaY,
                                                         c.areaWidth, c.areaHeight);
        EXPECT_EQ(spot.x, c.x) << c.what;
        EXPECT_EQ(spot.y, c.y) << c.what;
        EXPECT_EQ(kit::WindowFrame::within(spot, c.width, c.height, c.frame, c.areaX, c.areaY, c.areaWidth,
                                           c.areaHeight),
                  c.width + c.frame.width() <= c.areaWidth && c.height + c.frame.height() <= c.areaHeight)
            << c.what;
    }
}

// A window lies within the area only with every side of its frame: the
// title bar above the area's top, or the bottom border below its end, is
// outside.
TEST(WindowFrame, WithinCountsEverySideOfTheFrame) {
    struct Case {
        int x, y;
        bool within;
    };
    const Case cases[] = {
        {20, 22, true},  {1, 20, true}, {41, 24, true},  // the corners of where it may be
        {20, 19, false},                                 // title bar above the top
        {0, 22, false},                                  // left border off
        {20, 25, false},                                 // bottom border below the end
        {42, 22, false},                                 // right border off
    };
    for (const Case& c : cases) {
        EXPECT_EQ(kit::WindowFrame::within({c.x, c.y}, 960, 720, kTitled, 0, 0, 1002, 745), c.within)
            << c.x << "," << c.y;
    }
}

}  // namespace
