// The headless keyboard and joypads through the kit.
#include <gtest/gtest.h>

#include <array>

#include "kit/Kit.h"
#include "support/HeadlessKit.h"
#include "support/headless/Headless.h"

namespace {

// The keyboard as read when no key is down: all 256 entries zero.
const std::array<char, 256> kNoKeys{};
constexpr int kLeft = kit::keyIndex(kit::KeyCode::Left);
constexpr int kZ = kit::keyIndex(kit::KeyCode::Z);

// The array is filled with 7 before the read, so an entry that readKeyboard leaves untouched stays
// non-zero and fails a comparison with kNoKeys; a zero therefore means the kit wrote it.
std::array<char, 256> keyboard() {
    std::array<char, 256> keys;
    keys.fill(7);
    kit::readKeyboard(keys.data());
    return keys;
}

class HeadlessInputTest : public ::testing::Test {
protected:
    // Built with false, the kit is not started here, so each test calls kit::start itself.
    test::HeadlessKit kit_{false};
};

TEST_F(HeadlessInputTest, KeysReadAsSetWhileTheKitRuns) {
    kit::headless::setKey(kit::KeyCode::Left, true);
    EXPECT_EQ(keyboard(), kNoKeys) << "nothing is read before start";
    ASSERT_EQ(kit::start(), 0);
    kit::headless::setKey(kit::KeyCode::Z, true);
    // Codes -1 and 256 lie outside the 256 entries; the loop below checks that they set nothing
    // and that only Left (set before start) and Z read as down.
    kit::headless::setKey(-1, true);
    kit::headless::setKey(256, true);
    std::array<char, 256> keys = keyboard();
    for (int code = 0; code < 256; ++code) {
        EXPECT_EQ(keys[code] != 0, code == kLeft || code == kZ) << code;
    }
    kit::headless::setKey(kit::KeyCode::Left, false);
    EXPECT_EQ(keyboard()[kLeft], 0);
    EXPECT_NE(keyboard()[kZ], 0);
    kit::headless::releaseAllKeys();
    EXPECT_EQ(keyboard(), kNoKeys);
}

TEST_F(HeadlessInputTest, EndReleasesKeysAndRemovesJoypads) {
    ASSERT_EQ(kit::start(), 0);
    kit::headless::setKey(kit::KeyCode::Up, true);
    kit::headless::setJoypad(0, true);
    kit::headless::setJoypadMask(0, 0x10);
    kit::headless::setJoypadSlots(1);
    // Everything scripted above is dropped by end: after the next start no key is down, pad 0 does
    // not answer, its mask is 0 and the slot count is back to 16.
    kit::end();
    ASSERT_EQ(kit::start(), 0);
    EXPECT_EQ(keyboard(), kNoKeys);
    EXPECT_FALSE(kit::joypadAnswers(0));
    EXPECT_EQ(kit::joypadMask(1), 0);
    EXPECT_EQ(kit::joypadSlots(), 16);
}

TEST_F(HeadlessInputTest, JoypadsAnswerAsScriptedAndCanBeProbedBeforeStart) {
    kit::headless::setJoypad(0, true);
    kit::headless::setJoypad(2, true, false);
    kit::headless::setJoypad(5, true);
    kit::headless::setJoypadMask(0, 0x25);
    kit::headless::setJoypadSlots(3);
    EXPECT_EQ(kit::joypadSlots(), 3);
    // Only id 0 answers: id 2 is scripted not to answer, and id 5 answers false although scripted
    // to, with only three slots set.
    const bool answers[] = {true, false, false, false, false, false};
    for (int id = 0; id < 6; ++id) {
        EXPECT_EQ(kit::joypadAnswers(id), answers[id]) << id;
    }
    ASSERT_EQ(kit::start(), 0);
    EXPECT_TRUE(kit::pollJoypad(0));
    EXPECT_EQ(kit::joypadMask(1), 0x25);
    // Pad numbers are ids + 1.
    EXPECT_EQ(kit::joypadMask(0), 0);
    // A pad that stops answering fails its poll and reports no mask.
    kit::headless::setJoypad(0, true, false);
    EXPECT_FALSE(kit::pollJoypad(0));
    EXPECT_EQ(kit::joypadMask(1), 0);
    kit::headless::setJoypad(0, true, true);
    EXPECT_TRUE(kit::pollJoypad(0));
    EXPECT_EQ(kit::joypadMask(1), 0x25);
}

}  // namespace
