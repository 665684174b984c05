#include <gtest/gtest.h>

#include <climits>
#include <iterator>

#include "kit/picture/PictureFit.h"

namespace {

// The 320 x 240 picture on outputs of many sizes: the largest whole
// magnification that fits, centred; smaller outputs get the whole picture
// scaled down with its shape kept.
TEST(PictureFit, LargestWholeMagnificationCentred) {
    struct Case {
        int outputWidth, outputHeight;
        int x, y, width, height, magnification;
    };
    const Case cases[] = {
        {1920, 1080, 320, 60, 1280, 960, 4},  // 4.5 would fit the height
        {1366, 768, 203, 24, 960, 720, 3},    // 3.2 would
        {1280, 1024, 0, 32, 1280, 960, 4},    // 5:4
        {3840, 2160, 480, 0, 2880, 2160, 9},  // exactly 9 high
        {2560, 1080, 640, 60, 1280, 960, 4},  // wide: the height decides
        {640, 480, 0, 0, 640, 480, 2},        // a "Zoom" 2 window
        {320, 240, 0, 0, 320, 240, 1},        // a "Zoom" 1 window
        {639, 479, 159, 119, 320, 240, 1},    // one short of 2
        {300, 200, 17, 0, 266, 200, 0},       // smaller: scaled down, height fills
        {200, 300, 0, 75, 200, 150, 0},       // smaller and tall: width fills
        {320, 100, 93, 0, 133, 100, 0},       // too low
        {1, 1, 0, 0, 1, 1, 0},                // never nothing
        {0, 0, 0, 0, 0, 0, 0},                // no output at all
        {-5, 100, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        kit::PictureFit fit = kit::PictureFit::onto(320, 240, c.outputWidth, c.outputHeight);
        SCOPED_TRACE(testing::Message() << c.outputWidth << "x" << c.outputHeight);
        EXPECT_EQ(fit.x, c.x);
        EXPECT_EQ(fit.y, c.y);
        EXPECT_EQ(fit.width, c.width);
        EXPECT_EQ(fit.height, c.height);
        EXPECT_EQ(fit.magnification, c.magnification);
    }
}

// A window's "Zoom" against desktops of several usable sizes: the largest
// whole magnification up to Zoom whose window fits, never below 1, and no
// overflow for the largest values a setting can hold.
TEST(PictureFit, WindowMagnificationFitsTheDesktop) {
    struct Desktop {
        int width, height;
    };
    const Desktop desktops[] = {{1920, 1050}, {800, 600}, {3840, 2160}, {300, 200}};
    struct Case {
        int zoom;
        int magnification[std::size(desktops)];
    };
    const Case cases[] = {
        {0, {1, 1, 1, 1}},  {-3, {1, 1, 1, 1}},     {1, {1, 1, 1, 1}},       {2, {2, 2, 2, 1}},
        {50, {4, 2, 9, 1}}, {100000, {4, 2, 9, 1}}, {INT_MAX, {4, 2, 9, 1}}, {INT_MIN, {1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        for (std::size_t d = 0; d < std::size(desktops); ++d) {
            EXPECT_EQ(
                kit::PictureFit::windowMagnification(c.zoom, 320, 240, desktops[d].width, desktops[d].height),
                c.magnification[d])
                << "Zoom " << c.zoom << " on " << desktops[d].width << "x" << desktops[d].height;
        }
    }
    // Exactly the desktop's size fits; one pixel less does not.
    EXPECT_EQ(kit::PictureFit::windowMagnification(3, 320, 240, 960, 720), 3);
    EXPECT_EQ(kit::PictureFit::windowMagnification(3, 320, 240, 960, 719), 2);
}

// The window manager's frame must fit as well: a window that fits the
// desktop alone may not with its title bar; a frame larger than the desktop
// still leaves magnification 1; a frame below 0 gives no extra room.
TEST(PictureFit, WindowMagnificationCountsTheFrame) {
    struct Case {
        int zoom, areaWidth, areaHeight, frameWidth, frameHeight, magnification;
    };
    const Case cases[] = {
        {3, 1000, 740, 2, 21, 2},  // 960 x 720 fits alone, not with 21 rows of frame
        {3, 1000, 741, 2, 21, 3},  // exactly
        {3, 961, 741, 2, 21, 2},   // one column short
        {3, 1000, 740, 0, 0, 3},   // no window manager
        {4, 1920, 1050, 10, 40, 4},
        {2, 300, 200, 2, 21, 1},
        {5, 1000, 740, 2000, 2000, 1},
        {3, 960, 720, -5, -5, 3},
        {3, 960, 720, INT_MIN, INT_MIN, 3},
        {INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, 1},
        {INT_MAX, INT_MIN, INT_MIN, INT_MAX, INT_MAX, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(kit::PictureFit::windowMagnification(c.zoom, 320, 240, c.areaWidth, c.areaHeight,
                                                       c.frameWidth, c.frameHeight),
                  c.magnification)
            << "Zoom " << c.zoom << " on " << c.areaWidth << "x" << c.areaHeight << " with a frame of "
            << c.frameWidth << "x" << c.frameHeight;
    }
}

}  // namespace
