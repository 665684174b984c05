/*
 * Tests the option screen against setting.ini. They check which window size it opens on from the
 * [Window] keys FullScreen and Zoom, and how Up, Down, Left and Right move the row and the size
 * with wrap-around. They also check that OK writes both keys and keeps every other line, a
 * byte-order mark and a read-only link target. Cancel must write nothing, and only the selected
 * row's choice may be highlighted. Each case writes the file and then drives a fresh SceneRig, one
 * tapped frame pair at a time.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "SceneRig.h"
#include "kit/files/Profile.h"
#include "scenes/Option.h"
#include "shell/Input.h"
#include "shell/Sound.h"

namespace {

// Reads a key back from the file's [Window] section, or "<missing>" when it is absent.
std::string windowValue(const char* key) {
    return kit::Profile("./setting.ini").text("Window", key, "<missing>", 32);
}

// A settings file with other keys, sections and comments around the two the
// screen writes.
const char* const kSettings =
    "; window and sound settings\n"
    "[Main]\n"
    "Log=0\n"
    "[Window]\n"
    "Vram=1\n"
    "FullScreen=0\n"
    "ColorBit=32\n"
    "Zoom=3\n"
    "\n"
    "[Sound]\n"
    "SEVolume=200\n"
    "[JoyPad1]\n"
    "Player=0\n";

class OptionTest : public testing::Test {
protected:
    // The headless kit stays up for the whole of each test, across every case and rig the test
    // builds.
    test::HeadlessKit scratch{false};
};

TEST_F(OptionTest, OpensOnTheSizeTheSettingsFileHolds) {
    struct Case {
        const char* settings;  // nullptr: no file
        // 0 is 320*240, 1 is 640*480 and 2 is full screen, as the values OK writes in the next
        // test show; for example FullScreen=0 with Zoom=2 opens on 1.
        int windowSize;
    } cases[] = {
        {nullptr, 0},
        {"[Window]\n", 0},
        {"[Window]\nFullScreen=1\nZoom=2\n", 2},
        {"[Window]\nFullScreen=10\nZoom=2\n", 2},  // the first character only: 1
        {"[Window]\nFullScreen=0\nZoom=1\n", 0},
        {"[Window]\nFullScreen=0\nZoom=2\n", 1},
        {"[Window]\nFullScreen=0\nZoom=12\n", 0},  // 1
        {"[Window]\nFullScreen=0\nZoom=20\n", 1},  // 2
        {"[Window]\nFullScreen=0\nZoom=3\n", 0},
        {"[Window]\nZoom=2\n", 1},                  // missing FullScreen reads as 0
        {"[Window]\nFullScreen=2\nZoom=2\n", 0},    // Zoom is then not read
        {"[Window]\nFullScreen=yes\nZoom=2\n", 1},  // letters read as 0
        {"[Other]\nFullScreen=1\nZoom=2\n", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings ? c.settings : "no file");
        // Clears the previous case's file, so a nullptr case really has none.
        std::remove("setting.ini");
        if (c.settings != nullptr) {
            test::writeFile("setting.ini", c.settings);
        }
        // A fresh Option per case, because the size is read when the screen is made.
        Option option;
        EXPECT_EQ(option.windowSize, c.windowSize);
        // The screen always opens on row 0, the size row.
        EXPECT_EQ(option.row, 0);
    }
}

// Scripted taps on the option screen; each tap is one frame with those keys
// held followed by one frame with none.
struct TapRun {
    int frames = 0;
    bool closed = false;
};
TapRun tapThrough(SceneRig& rig, const std::vector<int>& taps) {
    TapRun run;
    for (int bits : taps) {
        // Each tap is a frame with the keys held, then a frame with none, so the next tap is a new
        // press.
        for (int held : {bits, 0}) {
            rig.hold(held);
            rig.frame();
            ++run.frames;
            // Stops at the first frame whose request leaves Option, so no further taps reach the
            // next scene.
            if (rig.request() != static_cast<int>(SceneId::Option)) {
                run.closed = true;
                return run;
            }
        }
    }
    return run;
}

constexpr int kUp = bit(InputBit::Up);
constexpr int kDown = bit(InputBit::Down);
constexpr int kLeft = bit(InputBit::Left);
constexpr int kRight = bit(InputBit::Right);
constexpr int kB1 = bit(InputBit::Button1);

TEST_F(OptionTest, OkWritesBothKeysAndKeepsEveryOtherLine) {
    // Rows are 0 for the size, 1 for OK and 2 for Cancel; Up from row 0 wraps to 2, so Up twice
    // lands on OK.
    struct Case {
        const char* what;
        std::vector<int> taps;
        const char* fullScreen;
        const char* zoom;
    } cases[] = {
        {"unchanged: Zoom 3 showed as 320*240", {kDown, kB1}, "0", "1"},
        {"640*480", {kRight, kDown, kB1}, "0", "2"},
        {"full screen by wrapping left", {kLeft, kDown, kB1}, "1", "0"},
        {"right on full screen wraps to 320*240", {kLeft, kRight, kDown, kB1}, "0", "1"},
        {"down and Button1 together on the size row", {kRight, kDown | kB1}, "0", "2"},
        {"up twice from the size row reaches OK", {kRight, kUp, kUp, kB1}, "0", "2"},
        {"left and right only move on the size row", {kDown, kRight, kB1}, "0", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::writeFile("setting.ini", kSettings);
        SceneRig rig(SceneId::Option);
        TapRun run = tapThrough(rig, c.taps);
        ASSERT_TRUE(run.closed);
        EXPECT_EQ(rig.request(), static_cast<int>(SceneId::Title));
        EXPECT_EQ(windowValue("FullScreen"), c.fullScreen);
        EXPECT_EQ(windowValue("Zoom"), c.zoom);
        // Every other line is still there, in its order.
        std::vector<std::string> after = test::lines(test::readFile("setting.ini"));
        // at only moves forward, so each kept line must be found after the one before it; a lost
        // or reordered line runs at to the end.
        std::size_t at = 0;
        for (const std::string& line : test::lines(kSettings)) {
            // The two written keys may change value, so their lines are not compared.
            if (line.rfind("FullScreen=", 0) == 0 || line.rfind("Zoom=", 0) == 0) {
                continue;
            }
            while (at < after.size() && after[at] != line) {
                ++at;
            }
            EXPECT_LT(at, after.size()) << "lost or moved: " << line;
        }
    }
}

// The file as the player may have set it up: with a byte-order mark from
// an editor (the section after it is found and updated, the mark stays), or
// as a link to a file of theirs that they made read-only (the save follows
// the link, leaves the file as it is and says so in one line; how the save
// treats links and read-only files case by case is the kit's FileWriteTest).
TEST_F(OptionTest, OkRespectsAMarkAndALinkToAReadOnlyFile) {
    const std::string marked = std::string("\xEF\xBB\xBF") + kSettings;
    std::string saved = marked;
    // The taps below choose 640*480, so only Zoom=3 becomes Zoom=2; FullScreen stays 0 and the
    // mark stays in front.
    saved.replace(saved.find("Zoom=3"), 6, "Zoom=2");
    struct Case {
        const char* what;
        const char* path;  // where the file itself lies
        bool link;         // setting.ini links to it
        bool readOnly;
        std::string after;
        const char* said;
    } cases[] = {
        {"a byte-order mark", "setting.ini", false, false, saved, ""},
        {"a link to a read-only file", "mine/setting.ini", true, true, marked,
         "lumbara: settings file ./setting.ini could not be written (./mine/setting.ini is read-only); the "
         "window size stays as it was\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the previous case's folder and link before building this case's files.
        std::filesystem::remove_all("mine");
        std::filesystem::remove("setting.ini");
        std::filesystem::create_directory("mine");
        test::writeFile(c.path, marked);
        if (c.link) {
            std::filesystem::create_symlink(c.path, "setting.ini");
        }
        if (c.readOnly) {
            // Removes every write bit, leaving read-only for owner, group and others.
            std::filesystem::permissions(c.path, std::filesystem::perms::owner_read |
                                                     std::filesystem::perms::group_read |
                                                     std::filesystem::perms::others_read);
        }
        SceneRig rig(SceneId::Option);
        // The message is compared whole; the mark case must print nothing.
        testing::internal::CaptureStderr();
        ASSERT_TRUE(tapThrough(rig, {kRight, kDown, kB1}).closed);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.said);
        EXPECT_EQ(test::readFile(c.path), c.after);
        // The save must not turn the link into a plain file.
        EXPECT_EQ(std::filesystem::is_symlink("setting.ini"), c.link);
    }
}

// Cancel must leave the file byte for byte as written, whatever size was picked.
TEST_F(OptionTest, CancelWritesNothingWhateverWasChosen) {
    struct Case {
        const char* what;
        std::vector<int> taps;
    } cases[] = {
        {"up from the size row selects Cancel", {kRight, kUp, kB1}},
        {"down twice", {kLeft, kDown, kDown, kB1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::writeFile("setting.ini", kSettings);
        SceneRig rig(SceneId::Option);
        ASSERT_TRUE(tapThrough(rig, c.taps).closed);
        EXPECT_EQ(rig.request(), static_cast<int>(SceneId::Title));
        EXPECT_EQ(test::readFile("setting.ini"), kSettings);
    }
}

TEST_F(OptionTest, RowsWrapAndTheMusicStops) {
    test::writeFile("setting.ini", kSettings);
    SceneRig rig(SceneId::Option);
    // Music is started so that the screen can be seen stopping it: currentBgm is -1 at the end.
    playBgm(BgmId::Title);
    struct Step {
        int bits;
        int row;
        int windowSize;
    } steps[] = {
        {kUp, 2, 0},   {kDown, 0, 0}, {kLeft, 0, 2}, {kRight, 0, 0},      {kDown, 1, 0},
        {kLeft, 1, 0}, {kDown, 2, 0}, {kDown, 0, 0}, {kUp | kDown, 0, 0}, {kB1, 0, 0},
    };
    // Taps build on each other; each step checks the row and size after one more tap. Up and Down
    // together cancel out, and Button1 on the size row neither closes the screen nor writes.
    for (const Step& step : steps) {
        tapThrough(rig, {step.bits});
        Option* option = rig.scene<Option>();
        ASSERT_NE(option, nullptr);
        EXPECT_EQ(option->row, step.row);
        EXPECT_EQ(option->windowSize, step.windowSize);
    }
    EXPECT_EQ(rig.request(), static_cast<int>(SceneId::Option));
    EXPECT_EQ(currentBgm, -1);
    EXPECT_EQ(test::readFile("setting.ini"), kSettings);
}

// With solid glyphs, a label's pixel is plain grey unless the label is drawn highlighted in white.
TEST_F(OptionTest, TheChoiceIsHighlightedOnlyWhileItsRowIsSelected) {
    // Solid glyph cells: grey for the plain font, white for the highlight.
    writeSolidBmp("image/font_gray.bmp", 760, 8, 0x808080);
    writeSolidBmp("image/font.bmp", 760, 8, 0xFFFFFF);
    // Zoom=2 opens on 640*480, so "large" is the highlighted choice at first.
    test::writeFile("setting.ini", "[Window]\nFullScreen=0\nZoom=2\n");
    SceneRig rig(SceneId::Option);
    struct Label {
        int x;
        int y;
    };
    // Each point is one pixel inside its label on the presented picture.
    const Label windowSize = {21, 51}, small = {76, 71}, large = {151, 71}, full = {226, 71}, ok = {151, 196},
                cancel = {151, 211};
    struct Step {
        int bits;
        std::vector<Label> white;
    } steps[] = {
        {0, {windowSize, large}},
        {kRight, {windowSize, full}},
        {kDown, {ok}},
        {kDown, {cancel}},
    };
    for (const Step& step : steps) {
        // A tap of 0 runs two frames with no key, to show the opening picture.
        tapThrough(rig, {step.bits});
        for (const Label& label : {windowSize, small, large, full, ok, cancel}) {
            bool white = false;
            for (const Label& w : step.white) {
                white = white || (w.x == label.x && w.y == label.y);
            }
            EXPECT_EQ(SceneRig::shown(label.x, label.y), white ? 0xFFFFFFu : 0x808080u)
                << label.x << "," << label.y;
        }
    }
}

}  // namespace
