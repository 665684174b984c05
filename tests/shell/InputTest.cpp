// Input: the keyboard and joypads turned into held, repeat, pressed and
// held-long words per player, frame by frame.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "kit/Kit.h"
#include "shell/Input.h"
#include "support/HeadlessKit.h"
#include "support/headless/Headless.h"

namespace {

constexpr int kLeft = bit(InputBit::Left);
constexpr int kRight = bit(InputBit::Right);

// The keyboard's key for each game bit.
struct KeyBit {
    kit::KeyCode code;
    InputBit bit;
};
constexpr KeyBit kKeyBits[8] = {
    {kit::KeyCode::Up, InputBit::Up},     {kit::KeyCode::Down, InputBit::Down},
    {kit::KeyCode::Left, InputBit::Left}, {kit::KeyCode::Right, InputBit::Right},
    {kit::KeyCode::Z, InputBit::Button1}, {kit::KeyCode::X, InputBit::Button2},
    {kit::KeyCode::C, InputBit::Button3}, {kit::KeyCode::V, InputBit::Button4},
};

enum class Source { Keyboard, Pad };
const char* name(Source source) { return source == Source::Keyboard ? "keyboard" : "pad"; }

// The kit mask that gives a game direction word: up 0x08, down 0x01, left 0x02, right 0x04.
int padMaskOf(int directions) {
    int mask = 0;
    if (directions & bit(InputBit::Up))
        mask |= 0x08;
    if (directions & bit(InputBit::Down))
        mask |= 0x01;
    if (directions & bit(InputBit::Left))
        mask |= 0x02;
    if (directions & bit(InputBit::Right))
        mask |= 0x04;
    return mask;
}

class InputTest : public ::testing::Test {
protected:
    void SetUp() override { keyboardState = KeyboardState{}; }

    // Builds the Input (settings read, pads probed) and then starts the kit,
    // in the order the Application does.
    Input& build(const std::string& settings = "") {
        if (!settings.empty()) {
            test::writeFile("setting.ini", settings);
        }
        input_.emplace();
        EXPECT_EQ(kit::start(), 0);
        return *input_;
    }
    // Pad 0 present, serving player 0 whatever the settings say.
    Input& buildWithPad0() {
        kit::headless::setJoypad(0, true);
        Input& input = build();
        input.pads[0].player = 0;
        return input;
    }
    // Sets the keyboard's keys to exactly the given game bits.
    static void keys(int bits) {
        for (const KeyBit& key : kKeyBits) {
            kit::headless::setKey(key.code, (bits & bit(key.bit)) != 0);
        }
    }
    static void press(Source source, int directions) {
        if (source == Source::Keyboard) {
            keys(directions);
        } else {
            kit::headless::setJoypadMask(0, padMaskOf(directions));
        }
    }

    test::HeadlessKit folder_{false};  // scratch folder, headless backend
    std::optional<Input> input_;
};

// A bit held from frame p on: pressed in the 1st frame of the hold; repeat in
// the 1st, then from the 15th or the 16th frame in every second frame, by the
// parity of the frame count.
TEST_F(InputTest, RepeatFollowsTheHoldAndTheFrameCountParity) {
    const int startCounts[] = {0, 1, -2, -1, 2147483640, 2147483641};
    for (Source source : {Source::Keyboard, Source::Pad}) {
        for (int start : startCounts) {
            SCOPED_TRACE(std::string(name(source)) + ", count at the press " + std::to_string(start));
            Input& input = buildWithPad0();
            input.frameCount = start;
            bool evenStart = start % 2 == 0;
            press(source, kLeft);
            for (int k = 1; k <= 26; ++k) {
                input.update();
                bool repeats = k == 1 || (k >= 15 && (k % 2 == 1) == evenStart);
                ASSERT_EQ(input.get(0, InputKind::Held), kLeft) << "frame " << k;
                ASSERT_EQ(input.get(0, InputKind::Pressed), k == 1 ? kLeft : 0) << "frame " << k;
                ASSERT_EQ(input.get(0, InputKind::Repeat), repeats ? kLeft : 0) << "frame " << k;
            }
            kit::end();
            keyboardState = KeyboardState{};
        }
    }
}

TEST_F(InputTest, OneFramePressShowsInEveryWordForThatFrameOnly) {
    for (Source source : {Source::Keyboard, Source::Pad}) {
        for (int start : {0, 1}) {
            SCOPED_TRACE(std::string(name(source)) + ", count " + std::to_string(start));
            Input& input = buildWithPad0();
            input.frameCount = start;
            press(source, kRight);
            input.update();
            for (InputKind kind : {InputKind::Held, InputKind::Pressed, InputKind::Repeat}) {
                EXPECT_EQ(input.get(0, kind), kRight);
            }
            press(source, 0);
            for (int k = 0; k < 3; ++k) {
                input.update();
                for (InputKind kind : {InputKind::Held, InputKind::Pressed, InputKind::Repeat}) {
                    EXPECT_EQ(input.get(0, kind), 0);
                }
            }
            kit::end();
            keyboardState = KeyboardState{};
        }
    }
}

// Held for exactly 14 frames: repeat only in the first while down, and once
// more in the frame of the release when that frame's count is even.
TEST_F(InputTest, FourteenFrameHoldRepeatsOnceMoreOnAnEvenRelease) {
    for (Source source : {Source::Keyboard, Source::Pad}) {
        for (int start : {0, 1}) {
            SCOPED_TRACE(std::string(name(source)) + ", count " + std::to_string(start));
            Input& input = buildWithPad0();
            input.frameCount = start;
            press(source, kLeft);
            std::vector<int> repeats;
            for (int k = 1; k <= 14; ++k) {
                input.update();
                repeats.push_back(input.get(0, InputKind::Repeat));
            }
            press(source, 0);
            input.update();
            EXPECT_EQ(input.get(0, InputKind::Held), 0);
            EXPECT_EQ(input.get(0, InputKind::Pressed), 0);
            repeats.push_back(input.get(0, InputKind::Repeat));
            input.update();
            repeats.push_back(input.get(0, InputKind::Repeat));

            std::vector<int> expected(16, 0);
            expected[0] = kLeft;
            expected[14] = start % 2 == 0 ? kLeft : 0;
            EXPECT_EQ(repeats, expected);
            kit::end();
            keyboardState = KeyboardState{};
        }
    }
}

// The keyboard's history includes the current frame, a pad's does not.
TEST_F(InputTest, HeldLongStartsOnThe14thFrameForKeysAndThe15thForPads) {
    struct Case {
        Source source;
        int firstFrame;       // first frame of the hold with the bit in HeldLong
        bool inReleaseFrame;  // the bit still there in the frame of the release
    };
    const Case cases[] = {{Source::Keyboard, 14, false}, {Source::Pad, 15, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(name(c.source));
        Input& input = buildWithPad0();
        press(c.source, kRight);
        for (int k = 1; k <= 20; ++k) {
            input.update();
            ASSERT_EQ(input.get(0, InputKind::HeldLong), k >= c.firstFrame ? kRight : 0) << "frame " << k;
        }
        press(c.source, 0);
        input.update();
        EXPECT_EQ(input.get(0, InputKind::HeldLong), c.inReleaseFrame ? kRight : 0);
        input.update();
        EXPECT_EQ(input.get(0, InputKind::HeldLong), 0);
        kit::end();
        keyboardState = KeyboardState{};
    }
}

TEST_F(InputTest, UnknownKindsGiveNothing) {
    Input& input = buildWithPad0();
    keys(0xFF);
    kit::headless::setJoypadMask(0, -1);
    for (int k = 0; k < 20; ++k) {
        input.update();
    }
    ASSERT_NE(input.get(0, InputKind::HeldLong), 0);
    for (int kind : {4, 5, 100, -1}) {
        EXPECT_EQ(input.get(0, static_cast<InputKind>(kind)), 0) << kind;
    }
}

// The two share the frame count, so their repeats fall on the same frames
// even when the holds start a frame apart.
TEST_F(InputTest, KeyboardAndAPlayer0PadAreOred) {
    Input& input = buildWithPad0();
    keys(kLeft);
    input.update();
    kit::headless::setJoypadMask(0, padMaskOf(kRight));
    input.update();
    EXPECT_EQ(input.get(0, InputKind::Held), kLeft | kRight);
    EXPECT_EQ(input.get(0, InputKind::Pressed), kRight);
    for (int k = 3; k <= 30; ++k) {
        input.update();
        int repeat = input.get(0, InputKind::Repeat);
        if (k >= 16) {
            ASSERT_TRUE(repeat == 0 || repeat == (kLeft | kRight)) << "frame " << k << " gives " << repeat;
        }
    }
    // Other players see neither.
    for (int player = 1; player <= 3; ++player) {
        EXPECT_EQ(input.get(player, InputKind::Held), 0) << player;
    }
}

// A pad that stops answering repeats the words of its last answered frame,
// while its history goes on with that held word.
TEST_F(InputTest, FailingPadRepeatsItsLastWordsWhileItsHistoryAdvances) {
    Input& input = buildWithPad0();
    input.frameCount = 0;
    kit::headless::setJoypadMask(0, padMaskOf(kLeft));
    input.update();
    input.update();
    kit::headless::setJoypadMask(0, padMaskOf(kLeft | kRight));
    input.update();  // frame 3: right newly pressed
    kit::headless::setJoypad(0, true, false);
    kit::headless::setJoypadMask(0, 0);
    for (int k = 4; k <= 20; ++k) {
        input.update();
        ASSERT_EQ(input.get(0, InputKind::Held), kLeft | kRight) << "frame " << k;
        ASSERT_EQ(input.get(0, InputKind::Pressed), kRight) << "frame " << k;
        ASSERT_EQ(input.get(0, InputKind::Repeat), kRight) << "frame " << k;
    }
    // The history went on: both bits have now been held through 14 frames.
    EXPECT_EQ(input.get(0, InputKind::HeldLong), kLeft | kRight);

    // Answering again with only left down: nothing is newly pressed, and the
    // history gives the repeat on an even count.
    kit::headless::setJoypad(0, true, true);
    kit::headless::setJoypadMask(0, padMaskOf(kLeft));
    ASSERT_EQ(input.frameCount % 2, 0);
    input.update();
    EXPECT_EQ(input.get(0, InputKind::Held), kLeft);
    EXPECT_EQ(input.get(0, InputKind::Pressed), 0);
    EXPECT_EQ(input.get(0, InputKind::Repeat), kLeft | kRight);
}

TEST_F(InputTest, PadsThatDidNotAnswerAtStartNeverCount) {
    kit::headless::setJoypadSlots(2);
    for (int id = 0; id < 4; ++id) {
        kit::headless::setJoypad(id, true, id != 1);
    }
    Input& input = build();
    const bool present[] = {true, false, false, false};  // id 1 silent; ids 2, 3 beyond the slots
    for (int id = 0; id < 4; ++id) {
        EXPECT_EQ(input.pads[id].present, present[id]) << id;
        input.pads[id].player = 0;
        kit::headless::setJoypad(id, true, true);
        kit::headless::setJoypadMask(id, padMaskOf(1 << id));
    }
    input.update();
    EXPECT_EQ(input.get(0, InputKind::Held), 1 << 0);
}

TEST_F(InputTest, KeyboardBitsCanBeSetAndClearedDirectly) {
    Input& input = build();
    input.setKeyboardBits(true, 0x300);
    input.setKeyboardBits(true, kLeft);
    EXPECT_EQ(input.get(0, InputKind::Held), 0x300 | kLeft);
    input.setKeyboardBits(false, 0x100 | kLeft);
    EXPECT_EQ(input.get(0, InputKind::Held), 0x200);
    // An update rewrites only the eight key bits.
    input.update();
    EXPECT_EQ(input.get(0, InputKind::Held), 0x200);
}

// ---- Settings of the joypads ----

struct PlayerCase {
    const char* section;  // the text of [JoyPad1]
    int servedPlayer;     // -1: nobody among 0..3
};

TEST_F(InputTest, PlayerSettingNamesThePlayerAPadServes) {
    const PlayerCase cases[] = {
        {"Player=2\n", 2},
        {"Player=0\n", 0},
        {"Player=\n", -1},                 // empty: nothing stored
        {"Button1=0\n", -1},               // missing
        {"Player=abc\n", 0},               // not a number: 0
        {"Player=0000000000000001\n", 0},  // cut to 15 characters before the number is read
        {"Player=7\n", -1},                // a player nobody asks for
    };
    for (const PlayerCase& c : cases) {
        SCOPED_TRACE(c.section);
        kit::headless::setJoypad(0, true);
        kit::headless::setJoypadMask(0, padMaskOf(kLeft));
        Input& input = build(std::string("[JoyPad1]\n") + c.section);
        input.update();
        for (int player = 0; player < 4; ++player) {
            EXPECT_EQ(input.get(player, InputKind::Held), player == c.servedPlayer ? kLeft : 0)
                << "player " << player;
        }
        kit::end();
    }
}

TEST_F(InputTest, TwoPadsServingPlayer1AreOred) {
    kit::headless::setJoypad(0, true);
    kit::headless::setJoypad(1, true);
    kit::headless::setJoypadMask(0, padMaskOf(kLeft));
    kit::headless::setJoypadMask(1, 1 << 4);  // pad button 0
    // Pad 3 names player 1 too but is not there.
    kit::headless::setJoypadMask(2, padMaskOf(kRight));
    Input& input =
        build("[JoyPad1]\nPlayer=1\n[JoyPad2]\nPlayer=1\nButton1=0\n[JoyPad3]\nPlayer=1\nButton1=0\n");
    input.update();
    const int both = kLeft | bit(InputBit::Button1);
    EXPECT_EQ(input.get(1, InputKind::Held), both);
    EXPECT_EQ(input.get(1, InputKind::Pressed), both);
    EXPECT_EQ(input.get(1, InputKind::Repeat), both);
    EXPECT_EQ(input.get(0, InputKind::Held), 0);
}

TEST_F(InputTest, ButtonSettingsSelectPadButtons0To23Only) {
    struct Case {
        const char* buttons;
        int mask;
        int held;
    };
    const int all = -1;  // every bit of the mask set, 28 to 31 included
    const int directions = 0x0F;
    const Case cases[] = {
        {"Button1=0\nButton2=24\nButton3=-1\nButton4=23\n", all,
         directions | bit(InputBit::Button1) | bit(InputBit::Button4)},
        {"Button2=24\n", 1 << 28, 0},
        {"Button2=-1\n", 1 << 3, bit(InputBit::Up)},  // mask bit 3 is up, not a button
        {"Button1=3\nButton2=3\n", 1 << 7, bit(InputBit::Button1) | bit(InputBit::Button2)},
        {"Button3=1\n", 1 << 4, 0},
        {"Button3=1\n", 1 << 5, bit(InputBit::Button3)},
        {"Button4= 2 \n", 1 << 6, bit(InputBit::Button4)},
        {"Button1=\n", all, directions},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.buttons);
        kit::headless::setJoypad(0, true);
        kit::headless::setJoypadMask(0, c.mask);
        Input& input = build(std::string("[JoyPad1]\nPlayer=0\n") + c.buttons);
        input.update();
        EXPECT_EQ(input.get(0, InputKind::Held), c.held);
        kit::end();
    }
}

}  // namespace
