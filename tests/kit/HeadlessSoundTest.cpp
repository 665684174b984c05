// The headless sound backend through the kit: what it records and what it
// knows about each sound's voices.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/Kit.h"
#include "support/HeadlessKit.h"
#include "support/SoundFiles.h"
#include "support/headless/Headless.h"

namespace {

using kit::headless::SoundCall;

// The folder_ member is built before SetUp runs, so the two files land in its scratch folder and
// the kit starts on the headless backend.
class HeadlessSoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The files only need to exist and be non-empty; the failing-files test shows that an
        // empty one is refused.
        test::writeFile("se/a.wav", "RIFF");
        test::writeFile("bgm/b.mp3", "ID3");
        ASSERT_EQ(kit::start(), 0);
    }

    // The recorded calls whose op matches, kept in the order they were made.
    std::vector<SoundCall> callsOf(const std::string& op) const {
        std::vector<SoundCall> found;
        for (const SoundCall& call : kit::headless::soundCalls()) {
            if (call.op == op) {
                found.push_back(call);
            }
        }
        return found;
    }

    test::HeadlessKit folder_{false};  // scratch folder, headless backend
};

TEST_F(HeadlessSoundTest, PlaysTakeTheVoicesInTurnAndTheFourthRestartsTheFirst) {
    // The 3 gives the sound three voices: plays go to voices 0, 1, 2 and then 0 again, so three
    // voices are still playing after four plays.
    int effect = kit::loadSound("se/a.wav", 3);
    ASSERT_GE(effect, 0);
    for (int play = 0; play < 4; ++play) {
        kit::playSound(effect, kit::PlayType::Once);
    }
    std::vector<int> voices;
    for (const SoundCall& call : callsOf("play")) {
        voices.push_back(call.buffer);
    }
    EXPECT_EQ(voices, (std::vector<int>{0, 1, 2, 0}));
    EXPECT_EQ(kit::headless::soundVoicesPlaying(effect), 3);
    kit::stopSound(effect);
    EXPECT_FALSE(kit::isSoundPlaying(effect));
}

// The loop takes voice 0 and the two single plays take voices 1 and 2; finishing ends those two,
// leaving the loop on voice 0.
TEST_F(HeadlessSoundTest, FinishingEndsOnlyThePlaysThatRunOnce) {
    int effect = kit::loadSound("se/a.wav", 3);
    kit::playSound(effect, kit::PlayType::Loop);
    kit::playSound(effect, kit::PlayType::Once);
    kit::playSound(effect, kit::PlayType::Once);
    kit::headless::finishSound(effect);
    EXPECT_EQ(kit::headless::soundVoicesPlaying(effect), 1);
    EXPECT_TRUE(kit::isSoundPlaying(effect));
    // The next play takes the voice after the last one used, not a free one.
    kit::playSound(effect, kit::PlayType::Once);
    // After voice 2 comes voice 0, so this play restarts the looping voice, and only one voice is
    // playing.
    EXPECT_EQ(callsOf("play").back().buffer, 0);
    EXPECT_EQ(kit::headless::soundVoicesPlaying(effect), 1);
}

TEST_F(HeadlessSoundTest, LoadsAreWholeUntilStreamingIsOnAndStreamedSoundsHaveOneVoice) {
    int whole = kit::loadSound("bgm/b.mp3", 3);
    kit::setStreamingLoads(true);
    int streamed = kit::loadSound("bgm/b.mp3", 3);
    ASSERT_GE(whole, 0);
    ASSERT_GE(streamed, 0);
    EXPECT_NE(whole, streamed);
    std::vector<SoundCall> loads = callsOf("load");
    ASSERT_EQ(loads.size(), 2u);
    EXPECT_FALSE(loads[0].streamed);
    EXPECT_TRUE(loads[1].streamed);
    EXPECT_EQ(loads[1].value, 3);
    EXPECT_EQ(loads[1].path, "bgm/b.mp3");
    EXPECT_EQ(callsOf("streaming").size(), 1u);

    // Although loaded with 3, the streamed sound plays both times on voice 0.
    kit::playSound(streamed, kit::PlayType::Loop);
    kit::playSound(streamed, kit::PlayType::Loop);
    EXPECT_EQ(callsOf("play").back().buffer, 0);
    EXPECT_EQ(kit::headless::soundVoicesPlaying(streamed), 1);
}

TEST_F(HeadlessSoundTest, MissingUnreadableOrFailingFilesGiveMinusOneAndAreRecorded) {
    test::writeFile("se/empty.wav", "");
    test::writeFile("se/broken.wav", "RIFF");
    kit::headless::setFailingSoundPath("broken");
    // A missing file, an empty one, a folder, and a path matched by the failing path each give -1,
    // yet each is still recorded as a load with handle -1.
    for (const char* path : {"se/none.wav", "se/empty.wav", "se", "se/broken.wav"}) {
        EXPECT_EQ(kit::loadSound(path, 3), -1) << path;
        EXPECT_EQ(callsOf("load").back().path, path);
        EXPECT_EQ(callsOf("load").back().handle, -1);
    }
    // Failed loads take no handle: the first good load still gets 0.
    EXPECT_EQ(kit::loadSound("se/a.wav", 3), 0);
}

// As the mixer does, the sounds decoded whole share one budget of 256 MiB:
// a load that would take them past it is refused with one line naming it
// and recorded, while a smaller one that fits still loads; streamed sounds
// are not counted, and a new start begins from nothing.
TEST_F(HeadlessSoundTest, SoundsDecodedWholeShareOneBudget) {
    // 8-bit mono at 8 kHz: 11.8 MiB and 2.1 MiB once converted.
    ASSERT_TRUE(test::writeFile("se/long.wav", test::humWav(8000, 560'000)));
    ASSERT_TRUE(test::writeFile("se/short.wav", test::humWav(8000, 100'000)));
    // Worked numbers: 21 long loads keep 21 × 11.8 = 247.8 MiB, and a 22nd would reach 259.6, past
    // 256; the short one brings the total to 249.9, which fits.
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start == 0 ? "started" : "started again");
        for (int load = 0; load < 21; ++load) {
            ASSERT_GE(kit::loadSound("se/long.wav", 3), 0) << "load " << load;
        }
        // Standard error is captured so the check can be that the refusal writes exactly one line.
        testing::internal::CaptureStderr();
        EXPECT_EQ(kit::loadSound("se/long.wav", 3), -1);
        const std::string refused = testing::internal::GetCapturedStderr();
        EXPECT_EQ(test::lines(refused).size(), 1u) << refused;
        EXPECT_EQ(test::linesWith(refused,
                                  "sound: cannot load \"se/long.wav\": past the 256 MiB that all "
                                  "sounds decoded whole may keep"),
                  1)
            << refused;
        EXPECT_EQ(callsOf("load").back().handle, -1);
        EXPECT_GE(kit::loadSound("se/short.wav", 3), 0);
        kit::setStreamingLoads(true);
        // With streaming on, the long sound loads although the budget is full, since streamed
        // sounds are not counted.
        EXPECT_GE(kit::loadSound("se/long.wav", 3), 0);
        // The restart empties the budget and turns streaming back off (as the end test shows), so
        // the second round loads 21 long sounds again before a refusal.
        kit::end();
        ASSERT_EQ(kit::start(), 0);
    }
}

// No sound is loaded, so -1 and 5 are both invalid; setSoundVolume takes the volume first and the
// handle second, which the recorded value 10 and handle 5 show.
TEST_F(HeadlessSoundTest, CallsOnInvalidHandlesAreRecordedAndDoNothing) {
    kit::playSound(-1, kit::PlayType::Once);
    kit::setSoundVolume(10, 5);
    kit::stopSound(-1);
    const std::vector<SoundCall>& calls = kit::headless::soundCalls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].op, "play");
    EXPECT_EQ(calls[0].buffer, -1);
    EXPECT_EQ(calls[1].op, "volume");
    EXPECT_EQ(calls[1].handle, 5);
    EXPECT_EQ(calls[1].value, 10);
    EXPECT_FALSE(kit::isSoundPlaying(-1));
}

TEST_F(HeadlessSoundTest, VolumeIsKeptWithinTheGameScale) {
    int effect = kit::loadSound("se/a.wav", 3);
    EXPECT_EQ(kit::headless::soundVolume(effect), 255);
    // The stored volume is clamped to 0–255, while the recorded call keeps the value that was
    // asked for.
    const int cases[][2] = {{0, 0}, {1, 1}, {200, 200}, {255, 255}, {256, 255}, {-4, 0}};
    for (const auto& c : cases) {
        kit::setSoundVolume(c[0], effect);
        EXPECT_EQ(kit::headless::soundVolume(effect), c[1]) << c[0];
        EXPECT_EQ(callsOf("volume").back().value, c[0]);
    }
}

// Streaming and the failing path are both set before end; after the restart neither applies, since
// a.wav loads as handle 0 and is not streamed.
TEST_F(HeadlessSoundTest, EndForgetsEverythingAndNothingLoadsWhileEnded) {
    kit::setStreamingLoads(true);
    kit::headless::setFailingSoundPath("a.wav");
    kit::loadSound("bgm/b.mp3", 3);
    kit::end();
    EXPECT_EQ(kit::loadSound("se/a.wav", 3), -1);
    ASSERT_EQ(kit::start(), 0);
    // The restart begins with an empty call record, so the load made while ended does not show
    // either.
    EXPECT_TRUE(kit::headless::soundCalls().empty());
    EXPECT_EQ(kit::loadSound("se/a.wav", 3), 0);
    EXPECT_FALSE(callsOf("load").back().streamed);
}

}  // namespace
