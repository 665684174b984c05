// The sound files as the game loads them: every effect a short, audible
// 16-bit WAVE; every tune an unbroken MP3 of a fitting length; loops that
// join without a click.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "EffectBook.h"
#include "FileIo.h"
#include "GameFolder.h"
#include "Mastering.h"
#include "Mp3Probe.h"
#include "Sequencer.h"
#include "TuneBook.h"
#include "WavFile.h"
#include "shell/Manifest.h"

namespace {

// The row of a table of expectations for the sound of this number, or null.
template <class Row, std::size_t n>
const Row* rowFor(const Row (&table)[n], int id) {
    // Scans the table in order and returns the first row whose id, as an int, equals id, so a
    // duplicate id resolves to its earliest row; with no match it returns null, which each caller
    // turns into a failed assertion.
    for (const Row& row : table) {
        if (static_cast<int>(row.id) == id) {
            return &row;
        }
    }
    return nullptr;
}

}  // namespace

// Every effect the game loads, but the one that is a tune's file.
TEST(SoundPack, EffectsAreShortAudibleWaves) {
    struct Expect {
        SeId id;
        double maxSeconds;
    };
    // The longest each effect may last, in seconds; any effect the game loads that is not listed
    // here fails the test.
    const Expect kEffects[] = {
        {SeId::Arrival, 0.5}, {SeId::Cursor, 0.15}, {SeId::Decide, 0.5},  {SeId::EraseCombo, 1.0},
        {SeId::Erase, 0.5},   {SeId::Fix, 0.15},    {SeId::Quorvel, 0.5}, {SeId::LevelUp, 1.2},
        {SeId::Spin, 0.15},   {SeId::ShutOut, 1.0},
    };
    for (int id = 0; id < kSeCount; ++id) {
        const char* path = kSeFiles[id];
        // Effects stored as music files are skipped here, so only the remaining effects must be
        // 16-bit mono waves.
        if (isMusicFile(path)) {
            continue;
        }
        SCOPED_TRACE(path);
        const Expect* e = rowFor(kEffects, id);
        ASSERT_NE(e, nullptr) << "no expected length";
        const auto bytes = FileIo::readBytes(gameFile(path));
        ASSERT_TRUE(bytes.has_value());
        const auto wav = WavFile::decode(*bytes);
        ASSERT_TRUE(wav.has_value()) << "not a PCM wave";
        EXPECT_EQ(wav->channels, 1);
        EXPECT_EQ(wav->bitsPerSample, 16);
        EXPECT_EQ(wav->sampleRate, 44100);
        // With one channel, the sample count is the frame count; for example, 6615 samples at
        // 44100 Hz give 0.15 s, exactly the Cursor limit.
        const double seconds = static_cast<double>(wav->samples.size()) / wav->sampleRate;
        // The lower bound is 0.03 s, which is 1323 samples at 44100 Hz.
        EXPECT_GT(seconds, 0.03);
        EXPECT_LE(seconds, e->maxSeconds);
        int peak = 0;
        for (std::int16_t s : wav->samples) {
            // Each sample is widened to int before std::abs, so -32768 yields 32768 instead of
            // overflowing a 16-bit value.
            peak = std::max(peak, std::abs(static_cast<int>(s)));
        }
        EXPECT_GT(peak, 8000) << "too quiet to hear";
        // A peak of 32767 or more counts as clipped, so the loudest sample must stay at least one
        // step below full scale.
        EXPECT_LT(peak, 32767) << "clipped";
        // The final sample must lie within 2000 of zero so the effect does not stop on a sudden
        // step.
        EXPECT_LT(std::abs(wav->samples.back()), 2000) << "ends with a click";
    }
}

// Every music slot the game loads.
TEST(SoundPack, TunesAreWholeMp3sOfFittingLength) {
    struct Expect {
        BgmId id;
        double minSeconds;
        double maxSeconds;
    };
    const Expect kTunes[] = {
        {BgmId::Title, 20, 90},        {BgmId::ModeSelect, 10, 60},   {BgmId::SoloPlay, 30, 120},
        {BgmId::GameOver, 10, 40},     {BgmId::MultiPlay, 50, 180},   {BgmId::Clear, 6, 15},
        {BgmId::Score, 30, 90},        {BgmId::HiScore, 3, 7},        {BgmId::SoloOver200, 20, 120},
        {BgmId::SoloOver400, 20, 120}, {BgmId::SoloOver600, 20, 120}, {BgmId::SoloOver800, 20, 120},
        {BgmId::SoloOver900, 20, 120},
    };
    for (int id = 0; id < kBgmCount; ++id) {
        const char* path = kBgmFiles[id].path;
        // A slot with a null path has no file and is skipped.
        if (path == nullptr) {
            continue;
        }
        SCOPED_TRACE(path);
        const Expect* e = rowFor(kTunes, id);
        ASSERT_NE(e, nullptr) << "no expected length";
        const auto bytes = FileIo::readBytes(gameFile(path));
        ASSERT_TRUE(bytes.has_value());
        const auto info = Mp3Probe::probe(*bytes);
        ASSERT_TRUE(info.has_value()) << "not an unbroken run of MP3 frames";
        EXPECT_EQ(info->sampleRate, 44100);
        EXPECT_GE(info->seconds, e->minSeconds);
        EXPECT_LE(info->seconds, e->maxSeconds);
    }
}

TEST(SoundPack, ProbeRejectsABrokenStream) {
    auto bytes = FileIo::readBytes(gameFile(kBgmFiles[static_cast<int>(BgmId::HiScore)].path));
    ASSERT_TRUE(bytes.has_value());
    ASSERT_TRUE(Mp3Probe::probe(*bytes).has_value());
    // Keeps the first half of the bytes plus seven, so the stream stops inside a frame, and
    // expects the probe to refuse it.
    std::vector<unsigned char> cut(bytes->begin(), bytes->begin() + static_cast<long>(bytes->size() / 2) + 7);
    EXPECT_FALSE(Mp3Probe::probe(cut).has_value()) << "a file cut mid-frame";
    // Eight bytes beginning with the RIFF wave signature, which are not MP3 frames.
    EXPECT_FALSE(Mp3Probe::probe({'R', 'I', 'F', 'F', 0, 0, 0, 0}).has_value());
}

// The step across the loop point must be no larger than the steps the tune
// makes anyway: a tail cut at the end, or a note not carried round to the
// start, would stand out as a click.
TEST(SoundPack, LoopingTunesJoinWithoutAClick) {
    for (const Tune& t : TuneBook::all()) {
        if (!t.score.loop) {
            continue;
        }
        SCOPED_TRACE(kBgmFiles[static_cast<int>(t.id)].path);
        // Each looping tune is rendered from its score and mastered at its level, not read from
        // its file.
        const auto samples = Mastering::finish(Sequencer::render(t.score), t.level);
        ASSERT_GT(samples.size(), 1000u);
        std::vector<int> steps;
        for (std::size_t i = 1; i < samples.size(); ++i) {
            // Collects the absolute difference between each pair of neighbouring samples.
            steps.push_back(std::abs(samples[i] - samples[i - 1]));
        }
        std::sort(steps.begin(), steps.end());
        // The 99.9th percentile step; for example, with 2000 steps the index is 1998. The earlier
        // check of more than 1000 samples keeps this index inside the vector.
        const int typicalLoud = steps[steps.size() * 999 / 1000];
        // The jump playback makes when it wraps from the last sample back to the first.
        EXPECT_LE(std::abs(samples.front() - samples.back()), typicalLoud);
    }
}

TEST(Sequencer, ReadsNoteNamesAndHolds) {
    // A4 is 69 and C4 is 60, so Bb3 at 58 and F#5 at 78 show the octave number changing at C.
    EXPECT_EQ(Sequencer::noteNumber("A4"), 69);
    EXPECT_EQ(Sequencer::noteNumber("C4"), 60);
    EXPECT_EQ(Sequencer::noteNumber("Bb3"), 58);
    EXPECT_EQ(Sequencer::noteNumber("F#5"), 78);
    // An unknown letter, or a name with no octave, gives -1.
    EXPECT_EQ(Sequencer::noteNumber("H2"), -1);
    EXPECT_EQ(Sequencer::noteNumber("C"), -1);

    Score s;
    // Tokens after step 16, one step each: "-" lengthens the previous note, "." is a rest, "|"
    // takes no step, and "+" stacks notes on one step. So C4 sits at 16 with length 3, E4 and G4
    // at 20 with length 2, and A4 at 23 with length 1.
    Sequencer::addLine(s, 2, "C4 - - . | E4+G4 - . A4", 16);
    ASSERT_EQ(s.notes.size(), 4u);
    EXPECT_EQ(s.notes[0].step, 16);
    EXPECT_EQ(s.notes[0].length, 3);
    EXPECT_EQ(s.notes[0].midi, 60);
    EXPECT_EQ(s.notes[0].instrument, 2);
    for (int k : {1, 2}) {
        EXPECT_EQ(s.notes[k].step, 20);
        EXPECT_EQ(s.notes[k].length, 2);
    }
    EXPECT_EQ(s.notes[3].step, 23);
    EXPECT_EQ(s.notes[3].length, 1);
}

TEST(Sequencer, ALoopedScoreCarriesTailsRoundToItsStart) {
    Score s;
    s.bpm = 120;
    s.steps = 16;
    Instrument sine;
    sine.wave = Wave::Sine;
    sine.attack = 0.001;
    sine.sustain = 1.0;
    sine.decay = 0.001;
    sine.release = 0.2;
    sine.volume = 0.5;
    s.instruments = {sine};
    // The only note is A4 on the last of the 16 steps, and its 0.2 s release runs past the end of
    // the score.
    Sequencer::addLine(s, 0, ". . . . . . . . . . . . . . . A4", 0);
    s.loop = true;
    const Pcm looped = Sequencer::render(s);
    s.loop = false;
    const Pcm once = Sequencer::render(s);
    // Looping does not lengthen the render; the tail is folded back onto the start.
    EXPECT_EQ(looped.size(), once.size());
    double head = 0;
    // The loudest of the first 2000 looped samples, where the carried release should sound.
    for (std::size_t i = 0; i < 2000; ++i) {
        head = std::max(head, static_cast<double>(std::fabs(looped.samples[i])));
    }
    EXPECT_GT(head, 0.05) << "the release continues at the start of the loop";
    // Without looping, nothing plays before step 15, so an early sample is exactly zero.
    EXPECT_FLOAT_EQ(once.samples[10], 0.0f) << "a one-shot score starts silent";
}
