#include <gtest/gtest.h>

#include "shell/Application.h"
#include "support/HeadlessKit.h"

namespace {

TEST(WindowSettings, ReadAtStart) {
    struct Case {
        const char* file;  // nullptr: no setting.ini
        bool fullScreen;
        int zoom;
    };
    const Case cases[] = {
        {nullptr, false, 0},
        {"[Window]\n", false, 0},
        {"[Window]\nFullScreen=2\nZoom=2\n", true, 2},
        {"[Window]\nFullScreen=abc\nZoom=0\n", false, 0},
        {"[Window]\nFullScreen=1\nZoom=-3\n", true, -3},
        {"[window]\nfullscreen = 1\nZOOM= 2 \n", true, 2},
        // Longer than 9 characters: cut to 9 before the number is read.
        {"[Window]\nFullScreen=0000000001\nZoom=1234567891\n", false, 123456789},
        {"[Main]\nFullScreen=1\nZoom=2\n", false, 0},
        // Values in matching quotes read without them.
        {"[Window]\nFullScreen='1'\nZoom=\"2\"\n", true, 2},
        {"[Window]\nFullScreen=\"0\"\nZoom=' 3'\n", false, 3},
        // Quotes that do not match stay, and a number cannot start with one.
        {"[Window]\nFullScreen=\"1'\nZoom=\"2\n", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file != nullptr ? c.file : "(no file)");
        test::HeadlessKit fixture(false);
        if (c.file != nullptr) {
            test::writeFile("setting.ini", c.file);
        }
        windowFullScreen = !c.fullScreen;
        windowZoom = 99;
        readWindowSettings();
        EXPECT_EQ(windowFullScreen, c.fullScreen);
        EXPECT_EQ(windowZoom, c.zoom);
    }
}

}  // namespace
