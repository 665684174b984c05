// The SDL2_mixer backend on SDL's silent dummy driver (and once on its disk
// driver, to read back what reaches the device): real decoding of WAV and
// MP3 files, the three voices of a sound, the one music stream.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Mp3Encoder.h"
#include "Synth.h"
#include "kit/Kit.h"
#include "kit/sdl/MixerSound.h"
#include "kit/sound/SoundPolicy.h"
#include "support/HeadlessKit.h"
#include "support/SoundFiles.h"

namespace fs = std::filesystem;

namespace {

// A 440 Hz tone as 16-bit samples.
std::vector<std::int16_t> tone(int sampleRate, int samples, double amplitude = 8000) {
    std::vector<std::int16_t> values(static_cast<std::size_t>(samples));
    for (int i = 0; i < samples; ++i) {
        values[i] = static_cast<std::int16_t>(amplitude * std::sin(2 * M_PI * 440 * i / sampleRate));
    }
    return values;
}

// A mono 16-bit PCM WAV of a 440 Hz tone.
std::string toneWav(int sampleRate, int samples, double amplitude = 8000) {
    std::string data;
    for (std::int16_t value : tone(sampleRate, samples, amplitude)) {
        data.push_back(static_cast<char>(value & 0xFF));
        data.push_back(static_cast<char>((value >> 8) & 0xFF));
    }
    return test::wavFile(test::WavFormat{1, 1, static_cast<std::uint32_t>(sampleRate), 2, 16}, data);
}

class MixerSoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* old = std::getenv("SDL_AUDIODRIVER");
        hadDriver_ = old != nullptr;
        oldDriver_ = hadDriver_ ? old : "";
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        test::writeFile("tone.wav", toneWav(22050, 11025));
    }
    void TearDown() override {
        sound_.close();
        if (hadDriver_) {
            setenv("SDL_AUDIODRIVER", oldDriver_.c_str(), 1);
        } else {
            unsetenv("SDL_AUDIODRIVER");
        }
    }
    // Writes half a second of the tone as an MP3, made by the asset
    // generator's encoder (libmp3lame) as the game's tunes are.
    static bool makeMp3(const std::string& name) {
        const auto stream = Mp3Encoder::encode(tone(kSampleRate, kSampleRate / 2));
        return stream && test::writeFile(name, std::string(stream->begin(), stream->end()));
    }

    test::HeadlessKit folder_{false};  // scratch folder, headless backend
    kit::MixerSound sound_;
    bool hadDriver_ = false;
    std::string oldDriver_;
};

TEST_F(MixerSoundTest, DecodesWavAndMp3WholeAndStreamed) {
    ASSERT_TRUE(makeMp3("tone.mp3"));
    ASSERT_TRUE(sound_.open());
    struct Case {
        const char* path;
        bool streamed;
    };
    const Case cases[] = {{"tone.wav", false}, {"tone.mp3", false}, {"tone.mp3", true}, {"tone.wav", true}};
    for (const Case& c : cases) {
        int handle = sound_.load(c.path, 3, c.streamed);
        ASSERT_GE(handle, 0) << c.path << (c.streamed ? " streamed" : " whole");
        EXPECT_FALSE(sound_.isPlaying(handle));
        sound_.play(handle, kit::PlayType::Loop);
        EXPECT_TRUE(sound_.isPlaying(handle)) << c.path;
        sound_.stop(handle);
        EXPECT_FALSE(sound_.isPlaying(handle)) << c.path;
    }
}

TEST_F(MixerSoundTest, MissingOrBrokenFilesGiveMinusOne) {
    std::string wav = toneWav(22050, 1000);
    test::writeFile("empty.wav", "");
    test::writeFile("text.wav", "this is no sound at all, only words");
    test::writeFile("cut.wav", wav.substr(0, 20));
    test::writeFile("noise.mp3", std::string(4096, '\x5a'));
    test::writeFile("short.mp3", std::string("ID3\3\0", 5));
    ASSERT_TRUE(sound_.open());
    for (const char* path :
         {"missing.wav", "empty.wav", "text.wav", "cut.wav", "noise.mp3", "short.mp3", "."}) {
        for (bool streamed : {false, true}) {
            EXPECT_EQ(sound_.load(path, 3, streamed), -1) << path << (streamed ? " streamed" : " whole");
        }
    }
    // A failed load leaves no gap: the next good sound works as usual.
    int good = sound_.load("tone.wav", 3, false);
    ASSERT_GE(good, 0);
    sound_.play(good, kit::PlayType::Loop);
    EXPECT_TRUE(sound_.isPlaying(good));
}

TEST_F(MixerSoundTest, ThreeVoicesOverlapAndTheFourthPlayRestartsTheFirst) {
    ASSERT_TRUE(sound_.open());
    int effect = sound_.load("tone.wav", 3, false);
    int other = sound_.load("tone.wav", 3, false);
    ASSERT_GE(effect, 0);
    for (int play = 1; play <= 4; ++play) {
        sound_.play(effect, kit::PlayType::Loop);
        EXPECT_EQ(sound_.voicesPlaying(effect), std::min(play, 3)) << "play " << play;
    }
    // Its voices are its own: another sound is untouched by them.
    EXPECT_EQ(sound_.voicesPlaying(other), 0);
    sound_.play(other, kit::PlayType::Loop);
    sound_.stop(effect);
    EXPECT_EQ(sound_.voicesPlaying(effect), 0);
    EXPECT_EQ(sound_.voicesPlaying(other), 1);
}

TEST_F(MixerSoundTest, OneFileLoadedTwiceSoundsTwiceIndependently) {
    ASSERT_TRUE(sound_.open());
    int effect = sound_.load("tone.wav", 3, false);
    int music = sound_.load("tone.wav", 3, true);
    int otherMusic = sound_.load("tone.wav", 3, true);
    ASSERT_GE(effect, 0);
    ASSERT_GE(music, 0);
    ASSERT_NE(effect, music);
    sound_.play(effect, kit::PlayType::Loop);
    sound_.play(music, kit::PlayType::Loop);
    EXPECT_TRUE(sound_.isPlaying(effect));
    EXPECT_TRUE(sound_.isPlaying(music));
    sound_.stop(music);
    EXPECT_TRUE(sound_.isPlaying(effect));
    EXPECT_FALSE(sound_.isPlaying(music));
    // Stopping a streamed sound that is not the one sounding leaves the stream alone.
    sound_.play(music, kit::PlayType::Loop);
    sound_.stop(otherMusic);
    EXPECT_TRUE(sound_.isPlaying(music));
}

TEST_F(MixerSoundTest, InvalidHandlesDoNothing) {
    ASSERT_TRUE(sound_.open());
    for (int handle : {-1, 0, 7, 1000}) {
        sound_.setVolume(100, handle);
        sound_.play(handle, kit::PlayType::Once);
        sound_.stop(handle);
        EXPECT_FALSE(sound_.isPlaying(handle)) << handle;
    }
}

TEST_F(MixerSoundTest, WithoutAWorkingDriverTheGameStillLoadsAndPlaysSilently) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    ASSERT_TRUE(sound_.open());
    int handle = sound_.load("tone.wav", 3, false);
    ASSERT_GE(handle, 0);
    sound_.play(handle, kit::PlayType::Loop);
    EXPECT_TRUE(sound_.isPlaying(handle));
}

TEST_F(MixerSoundTest, ClosedMixerLoadsNothing) {
    EXPECT_EQ(sound_.load("tone.wav", 3, false), -1);
    ASSERT_TRUE(sound_.open());
    sound_.close();
    EXPECT_EQ(sound_.load("tone.wav", 3, false), -1);
    // Opening again starts afresh.
    ASSERT_TRUE(sound_.open());
    EXPECT_EQ(sound_.load("tone.wav", 3, false), 0);
}

// The whole output path, written out by SDL's disk driver: three loud plays
// of one tone together sum far past full scale, and what reaches the device
// is limited, not clipped.
TEST_F(MixerSoundTest, ALoudSumReachesTheDeviceWithoutClipping) {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", "out.raw", 1);
    setenv("SDL_DISKAUDIODELAY", "1", 1);
    test::writeFile("loud.wav", toneWav(44100, 22050, 20000));
    ASSERT_TRUE(sound_.open());
    const int handle = sound_.load("loud.wav", 3, false);
    ASSERT_GE(handle, 0);
    for (int play = 0; play < 3; ++play) {
        sound_.play(handle, kit::PlayType::Once);
    }
    for (int wait = 0; wait < 400 && sound_.isPlaying(handle); ++wait) {
        SDL_Delay(5);
    }
    sound_.close();
    unsetenv("SDL_DISKAUDIOFILE");
    unsetenv("SDL_DISKAUDIODELAY");
    const std::string raw = test::readFile("out.raw");
    // A quarter second of the device's output (44100 frames a second, 4
    // bytes a stereo frame) at least: the tone lasts half a second.
    ASSERT_GT(raw.size(), 44100u) << "the disk driver wrote the mix";
    int loudest = 0, clipped = 0;
    for (std::size_t i = 0; i + 1 < raw.size(); i += 2) {
        const auto s = static_cast<std::int16_t>(static_cast<unsigned char>(raw[i]) |
                                                 static_cast<unsigned char>(raw[i + 1]) << 8);
        loudest = std::max(loudest, std::abs(static_cast<int>(s)));
        clipped += (s == 32767 || s == -32768) ? 1 : 0;
    }
    EXPECT_EQ(clipped, 0);
    EXPECT_GT(loudest, 28000) << "the plays were heard at their level";
}

// A sound file just over the size limit is refused unread, whole or
// streamed, with one line naming it; one at the limit loads. The files are
// a short tone and then a hole (sparse), so they cost no disk.
TEST_F(MixerSoundTest, FilesOverTheSizeLimitAreRefusedAndFilesAtItLoad) {
    const std::string wav = toneWav(22050, 1000);
    const std::pair<const char*, std::uintmax_t> sizes[] = {{"over.wav", kit::kMaxSoundFileBytes + 1},
                                                            {"edge.wav", kit::kMaxSoundFileBytes}};
    for (const auto& file : sizes) {
        ASSERT_TRUE(test::writeFile(file.first, wav));
        fs::resize_file(file.first, file.second);
    }
    ASSERT_TRUE(sound_.open());
    for (bool streamed : {false, true}) {
        SCOPED_TRACE(streamed ? "streamed" : "whole");
        testing::internal::CaptureStderr();
        EXPECT_EQ(sound_.load("over.wav", 3, streamed), -1);
        const std::string refused = testing::internal::GetCapturedStderr();
        EXPECT_EQ(test::lines(refused).size(), 1u) << refused;
        EXPECT_EQ(test::linesWith(refused, "sound: cannot load \"over.wav\": larger than 64 MiB"), 1)
            << refused;
        int handle = sound_.load("edge.wav", 3, streamed);
        ASSERT_GE(handle, 0);
        sound_.play(handle, kit::PlayType::Once);
        EXPECT_TRUE(sound_.isPlaying(handle));
    }
}

// A sound decoded whole is measured before it is decoded. One that would
// decode past the limit, or whose load would hold more than it at once (the
// converter's working buffer and the copy of the sound), whatever it is
// named or its header claims, is refused with one line naming it, and the
// headless backend refuses it with the same line; streamed (decoded while it
// plays) it loads, when the mixer can play it at all. One that is neither
// WAV nor MP3 (here a module, which SDL2_mixer decodes too) cannot be
// measured before decoding: the mixer refuses it whole, and the headless
// backend, which decodes nothing, loads it as it loads a corrupt file.
TEST_F(MixerSoundTest, SoundsDecodedWholeAreMeasuredBeforeDecoding) {
    enum class Outcome { Loads, TooLong, TooMuchToDecode, NotWavOrMp3 };
    struct Case {
        const char* what;
        std::function<std::string()> make;
        Outcome outcome;
        bool streams = true;  // plays when streamed
    };
    using test::kHighRateFrame;
    using test::kLowRateFrame;
    using test::mp3Frames;
    using test::WavFormat;
    // 8-bit mono at the mixer's rate decodes to four bytes a sample. SDL's
    // converter works on it in a buffer of eight bytes a sample, allocated
    // while the loader's buffer is there, and the sound is then copied out
    // of it: twelve bytes a sample at most at once.
    const std::size_t atLimit = kit::kMaxDecodedSoundBytes / 4;
    const std::size_t workingAtLimit = kit::kMaxDecodedSoundBytes / 12;
    const Case cases[] = {
        {"8 kHz 8-bit mono, 3.2 MB: 70 MB decoded", [] { return test::humWav(8000, 3'200'000); },
         Outcome::TooLong},
        {"3 samples a second, 1300 bytes: 7 minutes", [] { return test::humWav(3, 1300); }, Outcome::TooLong},
        {"44.1 kHz 8-bit mono, a sample over the limit decoded",
         [=] { return test::humWav(44100, atLimit + 1); }, Outcome::TooLong},
        {"44.1 kHz 8-bit mono, its load holding the limit",
         [=] { return test::humWav(44100, workingAtLimit); }, Outcome::Loads},
        {"44.1 kHz 8-bit mono, its load holding a sample more",
         [=] { return test::humWav(44100, workingAtLimit + 1); }, Outcome::TooMuchToDecode},
        // Under the limit decoded, but converted in a buffer of 96 bytes a
        // sample of the file.
        {"8 kHz 8-bit mono, 1 MB: 21 MiB decoded, 96 MB to convert",
         [] { return test::humWav(8000, 1'000'000); }, Outcome::TooMuchToDecode},
        {"424 bytes at 1 sample a second: 63.9 MiB decoded, 268 MB to convert",
         [] { return test::humWav(1, 380); }, Outcome::TooMuchToDecode},
        {"a data chunk claiming 4 GiB, holding 1000 bytes",
         [] {
             return test::wavFile(WavFormat{1, 1, 8000, 1, 8}, std::string(1000, '\x80'), 0xFFFFFFF0u);
         },
         Outcome::Loads},
        {"a data chunk claiming 1000 bytes, holding 3.2 MB",
         [] {
             return test::wavFile(WavFormat{1, 1, 8000, 1, 8}, std::string(3'200'000, '\x80'), 1000);
         },
         Outcome::Loads},
        // SDL's loader widens each one-byte block to 255 32-bit samples
        // before the mixer finds that it cannot convert them.
        {"24-bit, 255 channels in blocks of one byte",
         [] {
             return test::wavFile(WavFormat{1, 255, 2'000'000'000, 1, 24}, std::string(70'000, '\0'));
         },
         Outcome::TooLong, false},
        {"MP3 of 8 kbit/s frames without an info frame: 7 minutes",
         [] { return mp3Frames(kLowRateFrame, 6000); }, Outcome::TooLong},
        {"MP3 whose info frame claims 10 frames",
         [] {
             std::string info = mp3Frames(kLowRateFrame, 1);
             info.replace(13, 12, std::string("Xing\0\0\0\x01\0\0\0\x0A", 12));
             return info + mp3Frames(kLowRateFrame, 6000);
         },
         Outcome::TooLong},
        {"MP3 of 44.1 kHz frames, then 8 kHz ones",
         [] { return mp3Frames(kHighRateFrame, 20) + mp3Frames(kLowRateFrame, 6000); }, Outcome::TooLong},
        {"MP3 with junk between its frames",
         [] {
             return mp3Frames(kLowRateFrame, 10) + mp3Frames(kLowRateFrame, 6000, std::string(40, '\x12'));
         },
         Outcome::TooLong},
        {"MP3 of 8 kbit/s frames: 72 s", [] { return mp3Frames(kLowRateFrame, 1000); }, Outcome::Loads},
        // The decoder grows its buffer to the sound's length, which is then
        // copied out of it: twice the sound's length at once.
        {"MP3 of 8 kbit/s frames: 36 MiB decoded", [] { return mp3Frames(kLowRateFrame, 3000); },
         Outcome::TooMuchToDecode},
        {"a module of 2 KiB: 7 minutes", [] { return test::slowModule(12); }, Outcome::NotWavOrMp3},
    };
    ASSERT_TRUE(sound_.open());
    folder_.start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(test::writeFile("case.wav", c.make()));
        testing::internal::CaptureStderr();
        const int mixer = sound_.load("case.wav", 3, false);
        const int headless = kit::loadSound("case.wav", 3);
        const std::string said = testing::internal::GetCapturedStderr();
        const bool refusedByBoth = c.outcome == Outcome::TooLong || c.outcome == Outcome::TooMuchToDecode;
        const int refusals = refusedByBoth ? 2 : c.outcome == Outcome::NotWavOrMp3 ? 1 : 0;
        const std::string why = c.outcome == Outcome::TooLong           ? "larger than 64 MiB decoded"
                                : c.outcome == Outcome::TooMuchToDecode ? "needs more than 64 MiB to decode"
                                                                        : "not a WAV or MP3 sound";
        EXPECT_EQ(mixer >= 0, c.outcome == Outcome::Loads);
        EXPECT_EQ(headless >= 0, !refusedByBoth);
        EXPECT_EQ(test::lines(said).size(), static_cast<std::size_t>(refusals)) << said;
        EXPECT_EQ(test::linesWith(said, "sound: cannot load \"case.wav\": " + why), refusals) << said;
        EXPECT_EQ(sound_.load("case.wav", 3, true) >= 0, c.streams) << "streamed";
    }
}

// The sounds decoded whole share one budget, here a small one: a sound
// that would take them past it is refused with one line naming it, while a
// smaller one that fits still loads; streamed sounds are not counted, and a
// mixer opened afresh starts from nothing.
TEST_F(MixerSoundTest, SoundsDecodedWholeShareOneBudget) {
    // 8-bit mono at the mixer's rate: 1.1 MiB and 0.4 MiB once converted.
    ASSERT_TRUE(test::writeFile("part.wav", test::humWav(44100, 300'000)));
    ASSERT_TRUE(test::writeFile("small.wav", test::humWav(44100, 100'000)));
    kit::MixerSound mixer(3u << 20);
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening == 0 ? "opened" : "opened again");
        ASSERT_TRUE(mixer.open());
        EXPECT_GE(mixer.load("part.wav", 3, false), 0);
        EXPECT_GE(mixer.load("part.wav", 3, false), 0);
        testing::internal::CaptureStderr();
        EXPECT_EQ(mixer.load("part.wav", 3, false), -1);
        const std::string refused = testing::internal::GetCapturedStderr();
        EXPECT_EQ(test::lines(refused).size(), 1u) << refused;
        EXPECT_EQ(
            test::linesWith(refused,
                            "sound: cannot load \"part.wav\": past the 3 MiB that all sounds decoded whole"),
            1)
            << refused;
        EXPECT_GE(mixer.load("small.wav", 3, false), 0);
        EXPECT_GE(mixer.load("part.wav", 3, true), 0);
        mixer.close();
    }
}

// What SDL's disk driver writes of the mix while `run` plays and stops
// sounds on a freshly opened mixer (at the pace of a real device): the
// samples, channel by channel.
std::vector<std::int16_t> deviceOutput(kit::MixerSound& sound, const std::function<void()>& run) {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", "out.raw", 1);
    unsetenv("SDL_DISKAUDIODELAY");
    std::vector<std::int16_t> samples;
    if (sound.open()) {
        run();
        sound.close();
        const std::string raw = test::readFile("out.raw");
        for (std::size_t i = 0; i + 1 < raw.size(); i += 2) {
            samples.push_back(static_cast<std::int16_t>(static_cast<unsigned char>(raw[i]) |
                                                        static_cast<unsigned char>(raw[i + 1]) << 8));
        }
    }
    unsetenv("SDL_DISKAUDIOFILE");
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    return samples;
}

// A sound stopped while it sounds leaves the output at once (it reads as
// not playing straight away) but with a glide, not a step: whole or
// streamed, stopped alone or for another tune started with it. The sound is
// a steady level that rises from silence over 20 ms and lasts 2 s, so that
// only a stop could step in the output, by the whole level, wherever it
// falls.
TEST_F(MixerSoundTest, AStoppedSoundLeavesTheOutputWithoutAStep) {
    std::string level;
    for (int i = 0; i < 88200; ++i) {
        const auto value = static_cast<std::int16_t>(12000 * std::min(i, 882) / 882);
        level.push_back(static_cast<char>(value & 0xFF));
        level.push_back(static_cast<char>((value >> 8) & 0xFF));
    }
    ASSERT_TRUE(test::writeFile("level.wav", test::wavFile(test::WavFormat{1, 1, 44100, 2, 16}, level)));
    struct Case {
        const char* what;
        bool streamed;
        bool nextTune;
    };
    const Case cases[] = {{"whole, stopped", false, false},
                          {"streamed, stopped", true, false},
                          {"whole, another tune started", false, true},
                          {"streamed, another tune started", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<std::int16_t> out = deviceOutput(sound_, [&] {
            const int tune = sound_.load("level.wav", 3, c.streamed);
            const int next = sound_.load("level.wav", 3, c.streamed);
            sound_.play(tune, kit::PlayType::Once);
            SDL_Delay(150);
            sound_.stop(tune);
            EXPECT_FALSE(sound_.isPlaying(tune));
            if (c.nextTune) {
                sound_.play(next, kit::PlayType::Once);
                EXPECT_TRUE(sound_.isPlaying(next));
            }
            SDL_Delay(100);
        });
        // A fifth of a second of stereo frames at least: 250 ms passed.
        ASSERT_GT(out.size(), 2u * 44100 / 5) << "the disk driver wrote the mix";
        int loudest = 0, largestStep = 0;
        for (std::size_t i = 2; i < out.size(); ++i) {
            loudest = std::max(loudest, std::abs(static_cast<int>(out[i])));
            largestStep = std::max(largestStep, std::abs(out[i] - out[i - 2]));
        }
        EXPECT_GT(loudest, 11000) << "the sound was heard at its level";
        // The level rises by 14 a frame; a glide of 8 ms falls by 34 a frame
        // from it, a halt by all 12,000 at once.
        EXPECT_LT(largestStep, 100);
        if (!c.nextTune) {
            EXPECT_EQ(out.back(), 0) << "the stopped sound ended";
        }
    }
}

// Every sound file of the runtime folder loads on the mixer, whole and
// streamed.
TEST_F(MixerSoundTest, EveryGameSoundLoadsWholeAndStreamed) {
    if (!test::gameFilesPresent()) {
        GTEST_SKIP() << "the runtime folder has no game files";
    }
    ASSERT_TRUE(sound_.open());
    for (const char* folder : {"se", "bgm"}) {
        int files = 0;
        for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(LUMBARA_GAME_DIR) / folder)) {
            for (bool streamed : {false, true}) {
                EXPECT_GE(sound_.load(entry.path().c_str(), 3, streamed), 0)
                    << entry.path() << (streamed ? " streamed" : " whole");
            }
            ++files;
        }
        EXPECT_GT(files, 0) << folder;
    }
}

// A streamed sound reads its file while it plays. Whatever then happens to
// the file, the game goes on: a file removed or replaced keeps playing what
// was opened, and plays again from its start; one cut short or rewritten in
// place ends once the mixer has played what it had read, and a new play of
// it ends too. A stop ends it at once either way.
TEST_F(MixerSoundTest, AStreamedSoundPlaysOnWhateverHappensToItsFile) {
    const std::string wav = toneWav(22050, 22050 * 4);
    ASSERT_TRUE(sound_.open());
    // Whether the sound has ended within `ms` milliseconds.
    auto endsWithin = [this](int handle, int ms) {
        for (int waited = 0; waited < ms && sound_.isPlaying(handle); waited += 10) {
            SDL_Delay(10);
        }
        return !sound_.isPlaying(handle);
    };
    struct Case {
        const char* what;
        void (*change)();
        bool playsOn;
    };
    const Case cases[] = {
        {"removed", [] { fs::remove("music.wav"); }, true},
        {"replaced", [] { fs::rename("other.wav", "music.wav"); }, true},
        {"cut short in place", [] { fs::resize_file("music.wav", 0); }, false},
        {"rewritten in place", [] { test::writeFile("music.wav", "this is no sound at all, only words"); },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(test::writeFile("music.wav", wav));
        ASSERT_TRUE(test::writeFile("other.wav", "this is no sound at all, only words"));
        int handle = sound_.load("music.wav", 3, true);
        ASSERT_GE(handle, 0);
        sound_.play(handle, kit::PlayType::Loop);
        SDL_Delay(50);
        c.change();
        if (c.playsOn) {
            SDL_Delay(200);
            EXPECT_TRUE(sound_.isPlaying(handle));
        } else {
            EXPECT_TRUE(endsWithin(handle, 2000));
        }
        sound_.stop(handle);
        EXPECT_FALSE(sound_.isPlaying(handle));
        sound_.play(handle, kit::PlayType::Once);
        if (c.playsOn) {
            SDL_Delay(50);
            EXPECT_TRUE(sound_.isPlaying(handle)) << "played again";
        } else {
            EXPECT_TRUE(endsWithin(handle, 1000)) << "played again";
        }
        sound_.stop(handle);
        EXPECT_FALSE(sound_.isPlaying(handle));
    }
}

}  // namespace
