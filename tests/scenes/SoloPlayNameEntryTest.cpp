// The name wheel: turning it round its 93 codes, taking characters, the
// delete and end entries, and names that keep their blanks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "SoloRig.h"

namespace {

constexpr int kDelete = 123;
constexpr int kEnd = 124;

class SoloPlayNameEntry : public SoloPartTest {
protected:
    SoloPlayNameEntry() : SoloPartTest(SoloPlay::NameEntry) {}

    // One frame of the entry with the given keys going down in it (every
    // other key up); a frame with no keys comes first so each is a press.
    int enter(int down) {
        game->hold(0);
        game->app().input.update();
        game->hold(down);
        game->app().input.update();
        const int result = solo->updateNameEntry();
        game->hold(0);
        return result;
    }

    void start(const char* name, int pos, int wheel) {
        std::copy(name, name + 4, solo->name);
        solo->namePos = pos;
        solo->nameChar = wheel;
    }
};

struct StepCase {
    const char* label;
    const char* nameBefore;
    int posBefore;
    int wheelBefore;
    int keys;  // going down in the frame
    const char* nameAfter;
    int posAfter;
    int wheelAfter;
    int result;
    int cursorSounds;
    int decideSounds;
};

void PrintTo(const StepCase& c, std::ostream* os) { *os << c.label; }

class SoloPlayNameEntryStep : public SoloPlayNameEntry, public ::testing::WithParamInterface<StepCase> {};

TEST_P(SoloPlayNameEntryStep, OneFrame) {
    const StepCase& test = GetParam();
    start(test.nameBefore, test.posBefore, test.wheelBefore);
    game->markSounds();
    EXPECT_EQ(enter(test.keys), test.result);
    EXPECT_STREQ(solo->name, test.nameAfter);
    EXPECT_EQ(solo->namePos, test.posAfter);
    EXPECT_EQ(solo->nameChar, test.wheelAfter);
    EXPECT_EQ(game->plays(SeId::Cursor), test.cursorSounds);
    EXPECT_EQ(game->plays(SeId::Decide), test.decideSounds);
}

// Test names from the labels: letters and digits kept, the rest '_'.
std::string caseName(const ::testing::TestParamInfo<StepCase>& param) {
    std::string result;
    for (const char* p = param.param.label; *p != '\0'; ++p) {
        result += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    }
    return result;
}

using keys::Button1;
using keys::Left;
using keys::Right;

INSTANTIATE_TEST_SUITE_P(
    Table, SoloPlayNameEntryStep,
    ::testing::Values(
        // The wheel: 32..124 in a cycle.
        StepCase{"left from the blank to the end entry", "   ", 0, 32, Left, "   ", 0, kEnd, 0, 1, 0},
        StepCase{"right from the end entry to the blank", "   ", 0, kEnd, Right, "   ", 0, 32, 0, 1, 0},
        StepCase{"both ways at once", "   ", 0, 'A', Left | Right, "   ", 0, 'A', 0, 2, 0},
        StepCase{"left then take", "   ", 0, 'B', Left | Button1, "A  ", 1, 'A', 0, 1, 1},
        StepCase{"left from the blank then take ends", "AB ", 2, 32, Left | Button1, "AB ", 2, kEnd, 1, 1, 1},
        // Taking characters; the third puts the wheel on the end entry.
        StepCase{"take the first", "   ", 0, 'A', Button1, "A  ", 1, 'A', 0, 0, 1},
        StepCase{"take the third", "AB ", 2, 'C', Button1, "ABC", 3, kEnd, 0, 0, 1},
        StepCase{"take after the third replaces it", "ABC", 3, 'Z', Button1, "ABZ", 3, kEnd, 0, 0, 1},
        StepCase{"a blank is a character", "A  ", 1, ' ', Button1, "A  ", 2, ' ', 0, 0, 1},
        // Delete.
        StepCase{"delete on an empty name", "   ", 0, kDelete, Button1, "   ", 0, kDelete, 0, 0, 1},
        StepCase{"delete the third", "ABC", 3, kDelete, Button1, "AB ", 2, kDelete, 0, 0, 1},
        StepCase{"delete the first", "A  ", 1, kDelete, Button1, "   ", 0, kDelete, 0, 0, 1},
        // End.
        StepCase{"end with nothing taken", "   ", 0, kEnd, Button1, "   ", 0, kEnd, 1, 0, 1},
        StepCase{"end keeps blanks", " B ", 2, kEnd, Button1, " B ", 2, kEnd, 1, 0, 1},
        StepCase{"no press, no change", "AB ", 2, 'Q', 0, "AB ", 2, 'Q', 0, 0, 0}),
    caseName);

TEST_F(SoloPlayNameEntry, ThreePressesThenEnd) {
    start("   ", 0, 'A');
    EXPECT_EQ(enter(Button1), 0);
    EXPECT_EQ(enter(Button1), 0);
    EXPECT_EQ(enter(Button1), 0);
    EXPECT_STREQ(solo->name, "AAA");
    EXPECT_EQ(solo->nameChar, kEnd);
    EXPECT_EQ(enter(Button1), 1);
    EXPECT_STREQ(solo->name, "AAA");
}

TEST_F(SoloPlayNameEntry, RepeatedDeletesWalkBackToTheFirst) {
    start("XYZ", 3, kDelete);
    const char* expected[] = {"XY ", "X  ", "   ", "   "};
    for (const char* name : expected) {
        EXPECT_EQ(enter(Button1), 0);
        EXPECT_STREQ(solo->name, name);
    }
    EXPECT_EQ(solo->namePos, 0);
}

TEST_F(SoloPlayNameEntry, WheelGoesRoundAllCodes) {
    // 93 steps either way come back to the start, passing every code once.
    for (int direction : {Left, Right}) {
        start("   ", 0, 'A');
        std::vector<bool> seen(128, false);
        for (int i = 0; i < 93; ++i) {
            enter(direction);
            ASSERT_GE(solo->nameChar, 32);
            ASSERT_LE(solo->nameChar, kEnd);
            seen[static_cast<std::size_t>(solo->nameChar)] = true;
        }
        EXPECT_EQ(solo->nameChar, 'A');
        for (int code = 32; code <= kEnd; ++code) {
            EXPECT_TRUE(seen[static_cast<std::size_t>(code)]) << code;
        }
    }
}

}  // namespace
