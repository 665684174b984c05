// The game's files as its documents list them, written out here by hand
// and apart from the game's own list: what the start-up loads, from which
// file, into which slot of the image table or of the sound tables, and in
// what order. The game is run as it starts (the application object, then
// the sound tables) and watched through the headless kit.
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "kit/Kit.h"
#include "shell/Application.h"
#include "shell/Sound.h"
#include "support/HeadlessKit.h"
#include "support/headless/Headless.h"

namespace {

struct ImageRow {
    int slot;
    const char* path;
};
// The 28 images in the order they are loaded, each with its slot.
const ImageRow kImages[] = {
    {0, "./image/rank.bmp"},      {1, "./image/blank.bmp"},      {2, "./image/font.bmp"},
    {3, "./image/font_ex.bmp"},   {4, "./image/blocks.bmp"},     {5, "./image/logo.bmp"},
    {6, "./image/title.bmp"},     {7, "./image/words.bmp"},      {8, "./image/frame.bmp"},
    {27, "./image/font_big.bmp"}, {29, "./image/whitefont.bmp"}, {31, "./image/font_gray.bmp"},
    {30, "./image/logobg.bmp"},   {26, "./image/scorebg.bmp"},   {28, "./image/font16.bmp"},
    {32, "./image/multi.bmp"},    {9, "./image/bg00.bmp"},       {10, "./image/bg01.bmp"},
    {11, "./image/bg02.bmp"},     {12, "./image/bg03.bmp"},      {13, "./image/bg04.bmp"},
    {14, "./image/bg05.bmp"},     {15, "./image/bg06.bmp"},      {16, "./image/bg07.bmp"},
    {17, "./image/bg08.bmp"},     {18, "./image/bg09.bmp"},      {19, "./image/bg10.bmp"},
    {20, "./image/bg11.bmp"},
};

// The effects by index, loaded in this order (the misspelt names are the
// game's own).
const char* const kEffects[11] = {
    "./se/arrival.wav", "./se/cursor.wav",  "./se/decide.wav",   "./se/erese_combo.wav",
    "./se/erese.wav",   "./se/fix.wav",     "./se/quorvel.wav",  "./se/levelup.wav",
    "./se/spin.wav",    "./se/shutout.wav", "./bgm/hiscore.mp3",
};

// The music by index, loaded in this order after the effects; index 4
// holds none.
const char* const kMusic[14] = {
    "./bgm/title.mp3",
    "./bgm/modeselect.mp3",
    "./bgm/soloplay.mp3",
    "./bgm/gameover.mp3",
    nullptr,
    "./bgm/multiplay.mp3",
    "./bgm/clear.mp3",
    "./bgm/score.mp3",
    "./bgm/hiscore.mp3",
    "./bgm/solo_over200.mp3",
    "./bgm/solo_over400.mp3",
    "./bgm/solo_over600.mp3",
    "./bgm/solo_over800.mp3",
    "./bgm/solo_over900.mp3",
};

// A colour of its own for the image loaded n-th (never the black key).
std::uint32_t colourOf(int n) { return 0x102030u + 0x010101u * static_cast<std::uint32_t>(n); }

class Manifest : public testing::Test {
protected:
    test::HeadlessKit folder_{false};  // scratch folder, headless backend
};

// With no picture there, each load fails and is logged in turn: the log
// gives the order the files are loaded in.
TEST_F(Manifest, TheImagesAreLoadedInTheirOrder) {
    testing::internal::CaptureStderr();
    Application app(nullptr);
    testing::internal::GetCapturedStderr();
    std::vector<std::string> loaded;
    for (const std::string& line : kit::headless::logLines()) {
        if (line.rfind("image ", 0) == 0) {
            loaded.push_back(line.substr(6, line.find(": ") - 6));
        }
    }
    std::vector<std::string> expected;
    for (const ImageRow& image : kImages) {
        expected.push_back(image.path);
    }
    EXPECT_EQ(loaded, expected);
}

// Each picture of one pixel in a colour of its own: the slot that shows
// that colour holds that file; every other slot holds no image.
TEST_F(Manifest, EachImageGoesIntoItsSlot) {
    for (int n = 0; n < static_cast<int>(std::size(kImages)); ++n) {
        ASSERT_TRUE(test::writeBmp(kImages[n].path, 1, 1, {colourOf(n)}));
    }
    Application app(nullptr);
    std::vector<bool> loaded(std::size(app.images), false);
    kit::setBlend(0, 255);
    for (int n = 0; n < static_cast<int>(std::size(kImages)); ++n) {
        SCOPED_TRACE(kImages[n].path);
        const int slot = kImages[n].slot;
        ASSERT_NE(app.images[slot], -1);
        loaded[slot] = true;
        kit::clearScreen();
        kit::drawImage(0, 0, app.images[slot], false);
        EXPECT_EQ(kit::headless::pixel(0, 0), colourOf(n)) << "slot " << slot;
    }
    for (int slot = 0; slot < static_cast<int>(std::size(app.images)); ++slot) {
        if (!loaded[slot]) {
            EXPECT_EQ(app.images[slot], -1) << "slot " << slot;
        }
    }
}

// The kit records each load with its file and the handle it gave: the
// effects by index, then the music by index, each from its own file.
TEST_F(Manifest, TheEffectsAndTheMusicComeFromTheirFilesByIndex) {
    std::vector<std::string> expected(std::begin(kEffects), std::end(kEffects));
    for (const char* tune : kMusic) {
        if (tune != nullptr) {
            expected.push_back(tune);
        }
    }
    for (const std::string& path : expected) {
        ASSERT_TRUE(test::writeFile(path, "sound"));
    }
    ASSERT_EQ(kit::start(), 0);
    loadSounds();
    std::vector<std::string> loaded;
    auto pathOf = [](int handle) {
        for (const kit::headless::SoundCall& call : kit::headless::soundCalls()) {
            if (call.op == "load" && call.handle == handle) {
                return call.path;
            }
        }
        return std::string("(no load)");
    };
    for (const kit::headless::SoundCall& call : kit::headless::soundCalls()) {
        if (call.op == "load") {
            loaded.push_back(call.path);
        }
    }
    EXPECT_EQ(loaded, expected) << "the order of the loads";
    ASSERT_EQ(std::size(kEffects), static_cast<std::size_t>(kSeCount));
    ASSERT_EQ(std::size(kMusic), static_cast<std::size_t>(kBgmCount));
    for (int i = 0; i < kSeCount; ++i) {
        ASSERT_GE(seHandles[i], 0) << "effect " << i;
        EXPECT_EQ(pathOf(seHandles[i]), kEffects[i]) << "effect " << i;
    }
    for (int i = 0; i < kBgmCount; ++i) {
        if (kMusic[i] == nullptr) {
            EXPECT_EQ(bgmHandles[i], -1) << "music " << i;
        } else {
            ASSERT_GE(bgmHandles[i], 0) << "music " << i;
            EXPECT_EQ(pathOf(bgmHandles[i]), kMusic[i]) << "music " << i;
        }
    }
}

}  // namespace
