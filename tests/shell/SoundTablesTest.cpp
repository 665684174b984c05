// The sound tables over the headless kit: what loadSounds loads and how,
// and what playSe and playBgm make the kit do.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "kit/Kit.h"
#include "shell/Application.h"
#include "shell/Manifest.h"
#include "shell/Mode.h"
#include "shell/Sound.h"
#include "support/HeadlessKit.h"
#include "support/headless/Headless.h"

namespace {

using kit::headless::SoundCall;

// Each test gets a fresh scratch folder, and with it a fresh record of sound calls. The tables
// seHandles, bgmHandles and currentBgm are used here without an object, so tests load them again
// or set them before checking.
class SoundTablesTest : public ::testing::Test {
protected:
    // Every file of the manifest's effects and music.
    void SetUp() override {
        for (const char* path : kSeFiles) {
            test::writeFile(path, "sound");
        }
        for (const BgmFile& tune : kBgmFiles) {
            // One tune slot names no file, so a file is written only for the slots that do.
            if (tune.path != nullptr) {
                test::writeFile(tune.path, "music");
            }
        }
    }

    // Starts the kit and loads the tables, as the start-up does.
    void load(const std::string& settings = "") {
        if (!settings.empty()) {
            test::writeFile("setting.ini", settings);
        }
        // The kit is started before loadSounds because every load goes through it.
        ASSERT_EQ(kit::start(), 0);
        loadSounds();
        // Dropping the load records means each test's counts and positions, such as all[1] in the
        // switching test, see only the calls its own plays make.
        kit::headless::clearSoundCalls();
    }
    // Returns the matching calls in the order the kit recorded them, so the first entry is the
    // earliest.
    static std::vector<SoundCall> calls(const std::string& op, int handle) {
        std::vector<SoundCall> found;
        for (const SoundCall& call : kit::headless::soundCalls()) {
            if (call.op == op && call.handle == handle) {
                found.push_back(call);
            }
        }
        return found;
    }
    // The loads that loadSounds makes: every effect, and every tune slot
    // that names a file.
    static std::size_t loadsMade() {
        std::size_t tunes = 0;
        for (const BgmFile& tune : kBgmFiles) {
            tunes += tune.path != nullptr ? 1 : 0;
        }
        // The expected number of load calls is one per effect plus one per tune slot that names a
        // file.
        return static_cast<std::size_t>(kSeCount) + tunes;
    }
    // Both helpers turn an id into its slot's handle, which is -1 when that file failed to load.
    static int bgm(BgmId id) { return bgmHandles[static_cast<int>(id)]; }
    static int se(SeId id) { return seHandles[static_cast<int>(id)]; }

    test::HeadlessKit folder_{false};  // scratch folder, headless backend
};

TEST_F(SoundTablesTest, LoadsEffectsWholeThenMusicStreamedByDefault) {
    // A stale selection is set first, to show that loadSounds resets currentBgm to -1 (nothing
    // selected).
    currentBgm = 5;
    ASSERT_EQ(kit::start(), 0);
    loadSounds();
    EXPECT_EQ(currentBgm, -1);
    std::vector<SoundCall> loads;
    int streamingAt = -1;
    const std::vector<SoundCall>& all = kit::headless::soundCalls();
    for (size_t i = 0; i < all.size(); ++i) {
        if (all[i].op == "load") {
            loads.push_back(all[i]);
        } else if (all[i].op == "streaming") {
            EXPECT_EQ(all[i].value, 1);
            // Records how many loads came before the switch; it must equal kSeCount, so every
            // effect is loaded whole and every tune after it is streamed.
            streamingAt = static_cast<int>(loads.size());
        }
    }
    EXPECT_EQ(streamingAt, kSeCount) << "streaming is switched on between the effects and the music";
    // The effects, then the tunes (which file each load reads, and in what
    // order: ManifestTest.cpp).
    ASSERT_EQ(loads.size(), loadsMade());
    for (size_t i = 0; i < loads.size(); ++i) {
        EXPECT_EQ(loads[i].value, 3) << loads[i].path;
        // The streamed flag must be false for the first kSeCount loads (the effects) and true for
        // every load after them (the tunes).
        EXPECT_EQ(loads[i].streamed, i >= static_cast<size_t>(kSeCount)) << loads[i].path;
    }

    for (int i = 0; i < kSeCount; ++i) {
        EXPECT_GE(seHandles[i], 0) << i;
        // With no [Sound] section, each effect is loaded at full volume, 255.
        EXPECT_EQ(kit::headless::soundVolume(seHandles[i]), 255);
    }
    for (int i = 0; i < kBgmCount; ++i) {
        // Only slot 4 is left without a handle.
        EXPECT_EQ(bgmHandles[i] >= 0, i != 4) << i;
    }
    // The tune loaded twice has two handles of its own.
    EXPECT_NE(se(SeId::HiScore), bgm(BgmId::HiScore));
}

TEST_F(SoundTablesTest, StreamingOffLoadsTheMusicWholeToo) {
    // The setting is written before the kit starts and the tables load, so loadSounds sees it.
    test::writeFile("setting.ini", "[Sound]\nStreaming=0\n");
    ASSERT_EQ(kit::start(), 0);
    loadSounds();
    ASSERT_GE(bgm(BgmId::Title), 0);
    for (const SoundCall& call : kit::headless::soundCalls()) {
        // With Streaming=0 there is no streaming call at all, not even one that switches streaming
        // off.
        EXPECT_NE(call.op, "streaming");
        if (call.op == "load") {
            EXPECT_FALSE(call.streamed) << call.path;
        }
    }
}

TEST_F(SoundTablesTest, MissingFilesLeaveMinusOneAndPlayingThemDoesNothing) {
    std::filesystem::remove(kSeFiles[static_cast<int>(SeId::Spin)]);
    // Removing one effect file and one tune file makes those two loads fail.
    std::filesystem::remove(kBgmFiles[static_cast<int>(BgmId::Title)].path);
    load();
    EXPECT_EQ(se(SeId::Spin), -1);
    EXPECT_EQ(bgm(BgmId::Title), -1);
    playSe(SeId::Spin);
    playBgm(BgmId::Title);
    // The selection is still recorded as index 0 (Title), even though its handle is -1 and nothing
    // plays.
    EXPECT_EQ(currentBgm, 0);
    for (const SoundCall& call : kit::headless::soundCalls()) {
        // load() cleared the load records, so any call here comes from the two plays, and each
        // must carry buffer -1.
        EXPECT_EQ(call.buffer, -1) << call.op;
    }
}

TEST_F(SoundTablesTest, PlayingTheSelectedMusicEveryFrameNeverRestartsIt) {
    load();
    for (int frame = 0; frame < 10; ++frame) {
        // The current tune is asked for again each frame; only the first request turns into a
        // play.
        playBgm(BgmId::Title);
    }
    std::vector<SoundCall> plays = calls("play", bgm(BgmId::Title));
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].value, static_cast<int>(kit::PlayType::Loop));
    // Exactly one call is made, with no stop before it, because nothing was selected after
    // loading.
    EXPECT_EQ(kit::headless::soundCalls().size(), 1u);
    EXPECT_TRUE(kit::isSoundPlaying(bgm(BgmId::Title)));
}

TEST_F(SoundTablesTest, StopStopsTheMusicOnceAndStopsNothingWhenNoneIsSelected) {
    load();
    // currentBgm is -1 after loading, so asking for -1 matches the selection and makes no call.
    playBgm(-1);
    EXPECT_TRUE(kit::headless::soundCalls().empty()) << "nothing selected yet";
    playBgm(BgmId::SoloPlay);
    for (int frame = 0; frame < 5; ++frame) {
        // The first None stops SoloPlay and sets the selection to -1. The four after it match that
        // selection and do nothing, which leaves one play and one stop.
        playBgm(BgmId::None);
    }
    EXPECT_EQ(calls("stop", bgm(BgmId::SoloPlay)).size(), 1u);
    EXPECT_EQ(kit::headless::soundCalls().size(), 2u);
    EXPECT_EQ(currentBgm, -1);
    EXPECT_FALSE(kit::isSoundPlaying(bgm(BgmId::SoloPlay)));
}

TEST_F(SoundTablesTest, SwitchingTunesStopsTheOldAndStartsTheNewLooped) {
    load();
    playBgm(BgmId::SoloPlay);
    playBgm(BgmId::SoloOver200);
    const std::vector<SoundCall>& all = kit::headless::soundCalls();
    // The three calls are play SoloPlay, stop SoloPlay, then play SoloOver200; the old tune is
    // stopped before the new one starts.
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[1].op, "stop");
    EXPECT_EQ(all[1].handle, bgm(BgmId::SoloPlay));
    EXPECT_EQ(all[2].op, "play");
    EXPECT_EQ(all[2].handle, bgm(BgmId::SoloOver200));
    EXPECT_EQ(all[2].value, static_cast<int>(kit::PlayType::Loop));
    EXPECT_FALSE(kit::isSoundPlaying(bgm(BgmId::SoloPlay)));
    EXPECT_TRUE(kit::isSoundPlaying(bgm(BgmId::SoloOver200)));
    EXPECT_EQ(currentBgm, static_cast<int>(BgmId::SoloOver200));
}

TEST_F(SoundTablesTest, OnlyTheClearAndHighScoreTunesPlayOnce) {
    load();
    for (int index = 0; index < kBgmCount; ++index) {
        // Slot 4 has no handle, so there is nothing to play.
        if (index == 4) {
            continue;
        }
        playBgm(index);
        std::vector<SoundCall> plays = calls("play", bgmHandles[index]);
        ASSERT_EQ(plays.size(), 1u) << index;
        // In the manifest's music order, index 6 is clear.mp3 and index 8 is hiscore.mp3.
        kit::PlayType expected = index == 6 || index == 8 ? kit::PlayType::Once : kit::PlayType::Loop;
        EXPECT_EQ(plays[0].value, static_cast<int>(expected)) << index;
    }
}

TEST_F(SoundTablesTest, TheClearTuneStaysSilentAfterItEndsUntilSelectedAgain) {
    load();
    int clear = bgm(BgmId::Clear);
    playBgm(BgmId::Clear);
    // Ends the once-played tune as if it had run to its end.
    kit::headless::finishSound(clear);
    ASSERT_FALSE(kit::isSoundPlaying(clear));
    for (int frame = 0; frame < 10; ++frame) {
        // Clear is still the selection, so these calls do nothing even though it has stopped: the
        // check compares the selection, not whether the tune is playing.
        playBgm(BgmId::Clear);
    }
    EXPECT_FALSE(kit::isSoundPlaying(clear));
    EXPECT_EQ(calls("play", clear).size(), 1u);
    EXPECT_EQ(currentBgm, static_cast<int>(BgmId::Clear));

    playBgm(BgmId::Title);
    // Selecting Title in between makes Clear a new selection again, so it plays a second time and
    // Title is stopped.
    playBgm(BgmId::Clear);
    EXPECT_EQ(calls("play", clear).size(), 2u);
    EXPECT_TRUE(kit::isSoundPlaying(clear));
    EXPECT_FALSE(kit::isSoundPlaying(bgm(BgmId::Title)));
}

TEST_F(SoundTablesTest, FourQuickPlaysOfAnEffectOverlapThreeAndRestartTheFirst) {
    load();
    for (int play = 0; play < 4; ++play) {
        // Four plays are made with no sound finishing between them.
        playSe(SeId::Spin);
    }
    std::vector<int> voices;
    for (const SoundCall& call : calls("play", se(SeId::Spin))) {
        EXPECT_EQ(call.value, static_cast<int>(kit::PlayType::Once));
        voices.push_back(call.buffer);
    }
    // Three voices take the first three plays, and the fourth play reuses voice 0. There is no
    // stop call for it, and three voices are still sounding afterwards.
    EXPECT_EQ(voices, (std::vector<int>{0, 1, 2, 0}));
    EXPECT_EQ(kit::headless::soundVoicesPlaying(se(SeId::Spin)), 3);
    EXPECT_TRUE(calls("stop", se(SeId::Spin)).empty());
}

TEST_F(SoundTablesTest, HighScoreEffectAndMusicSoundTogether) {
    load();
    playBgm(BgmId::HiScore);
    // The effect and the tune of the same file have separate handles, so stopping the music at
    // None leaves the effect sounding.
    playSe(SeId::HiScore);
    EXPECT_TRUE(kit::isSoundPlaying(bgm(BgmId::HiScore)));
    EXPECT_TRUE(kit::isSoundPlaying(se(SeId::HiScore)));
    playBgm(BgmId::None);
    EXPECT_TRUE(kit::isSoundPlaying(se(SeId::HiScore)));
}

TEST_F(SoundTablesTest, EffectAndMusicVolumesComeFromTheirOwnSettings) {
    struct Case {
        const char* settings;
        int effects;
        int music;
    };
    // Each volume is read separately and held to 0..255: 999 gives 255 and -7 gives 0. A volume
    // that is not set gives 255.
    const Case cases[] = {
        {"[Sound]\nSEVolume=0\n", 0, 255},  {"[Sound]\nSEVolume=0\nBGMVolume=100\n", 0, 100},
        {"[Sound]\nBGMVolume=0\n", 255, 0}, {"[Sound]\nSEVolume=1\nBGMVolume=999\n", 1, 255},
        {"[Sound]\nSEVolume=-7\n", 0, 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        test::writeFile("setting.ini", c.settings);
        // Each case starts the kit and loads again; kit::end closes it before the next case writes
        // its own settings.
        ASSERT_EQ(kit::start(), 0);
        loadSounds();
        for (int i = 0; i < kSeCount; ++i) {
            EXPECT_EQ(kit::headless::soundVolume(seHandles[i]), c.effects) << "effect " << i;
        }
        for (int i = 0; i < kBgmCount; ++i) {
            // Slot 4 is skipped because it has no handle whose volume could be read.
            if (i != 4) {
                EXPECT_EQ(kit::headless::soundVolume(bgmHandles[i]), c.music) << "music " << i;
            }
        }
        kit::end();
    }
}

// A scene that plays the cursor effect in its first frame and quits in its
// second.
class CursorScene : public Mode {
public:
    void update() override {
        counter += 1;
        if (counter == 1) {
            playSe(SeId::Cursor);
        } else {
            // The second update, and any later one, asks the headless loop to quit, so the run
            // lasts two frames.
            kit::headless::requestQuit();
        }
    }
};

// The factory has the shape runGame expects; its int argument is ignored.
std::unique_ptr<Mode> makeCursorScene(int) { return std::make_unique<CursorScene>(); }

// The tables are filled after "Now Loading..." has been presented and before
// the first frame of the loop.
TEST_F(SoundTablesTest, StartUpLoadsTheSoundsWhileNowLoadingShows) {
    ASSERT_EQ(runGame(makeCursorScene), 0);
    std::vector<SoundCall> loads;
    // Keeps the last play call; only the cursor effect is played in this run.
    SoundCall play;
    for (const SoundCall& call : kit::headless::soundCalls()) {
        if (call.op == "load") {
            loads.push_back(call);
        } else if (call.op == "play") {
            play = call;
        }
    }
    ASSERT_EQ(loads.size(), loadsMade());
    for (const SoundCall& load : loads) {
        // Every load happens after exactly one present, which is the Now Loading frame.
        EXPECT_EQ(load.presents, 1) << load.path;
        EXPECT_GE(load.handle, 0) << load.path;
    }
    EXPECT_EQ(play.path, "");
    // Effects load by index and the cursor effect is index 1, so loads[1] is its load.
    EXPECT_EQ(play.handle, loads[1].handle) << "the cursor effect";
    // The play happens before the first frame's own present, so the present count is still 1.
    EXPECT_EQ(play.presents, 1) << "played in the first frame, before its present";
}

}  // namespace
