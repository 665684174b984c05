#include <gtest/gtest.h>

#include <string>

#include "shell/Application.h"
#include "shell/Settings.h"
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
        // An editor's byte-order mark before the first section.
        {"\xEF\xBB\xBF[Window]\r\nFullScreen=0\r\nZoom=2\r\n", false, 2},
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

// What the option screen reads of the two: the first character of the
// value alone, so a digit's value or 0, never more than one digit's worth.
TEST(WindowSettings, TheOptionScreenReadsTheFirstCharacterAlone) {
    struct Case {
        const char* value;  // nullptr: no key
        int firstCharValue;
    };
    const Case cases[] = {
        {nullptr, 0}, {"", 0},   {"9", 9},      {"12", 1},  {"-1", 0},
        {"+2", 0},    {"x2", 0}, {"\" 1\"", 0}, {"'2'", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value != nullptr ? c.value : "(no key)");
        test::HeadlessKit fixture(false);
        std::string file = "[Window]\n";
        if (c.value != nullptr) {
            file += std::string("FullScreen=") + c.value + "\nZoom=" + c.value + "\n";
        }
        test::writeFile("setting.ini", file);
        const Settings settings = readSettings();
        EXPECT_EQ(settings.fullScreenFirstCharValue, c.firstCharValue);
        EXPECT_EQ(settings.zoomFirstCharValue, c.firstCharValue);
    }
}

}  // namespace
