// The sound pack as a player hears it, judged by the figures the measuring
// tool prints: every file decoded and measured once, then its loudness, DC,
// highs and tail, the order of the effects, and the sums of effects over
// the music as SDL2_mixer makes them. Also the meter itself on known
// signals, the escalation of the later solo tunes, and the oscillators'
// aliasing at the top of the keyboard.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "EffectBook.h"
#include "Instruments.h"
#include "MixCheck.h"
#include "SoundMeter.h"
#include "SoundReport.h"
#include "Synth.h"
#include "TuneBook.h"
#include "shell/Manifest.h"

namespace {

class SoundPackFigures : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        sounds_ = new std::vector<LoadedSound>(SoundReport::load(LUMBARA_GAME_DIR));
        report_ = new PackReport(SoundReport::analyse(*sounds_, 100));
    }
    static void TearDownTestSuite() {
        delete report_;
        delete sounds_;
    }
    static const FileReport& file(const std::string& path) {
        for (const FileReport& f : report_->files) {
            if (f.sound->entry.path == path) {
                return f;
            }
        }
        ADD_FAILURE() << "no " << path;
        return report_->files.front();
    }

    static std::vector<LoadedSound>* sounds_;
    static PackReport* report_;
};

std::vector<LoadedSound>* SoundPackFigures::sounds_ = nullptr;
PackReport* SoundPackFigures::report_ = nullptr;

TEST(SoundMeter, ReadsKnownSignals) {
    // A full-scale 997 Hz sine reads -3.01 LUFS under BS.1770.
    std::vector<float> sine(44100 * 2);
    for (std::size_t i = 0; i < sine.size(); ++i) {
        sine[i] = static_cast<float>(std::sin(2 * M_PI * 997.0 * i / 44100.0));
    }
    EXPECT_NEAR(SoundMeter::integratedLufs(sine, 44100), -3.01, 0.05);
    EXPECT_NEAR(SoundMeter::loudest100ms(sine, 44100), -3.01, 0.05);
    // A sine at a quarter of the sample rate, sampled off its crests: the
    // true peak is between the samples, 3 dB over them.
    std::vector<float> offCrest(4096);
    for (std::size_t i = 0; i < offCrest.size(); ++i) {
        offCrest[i] = static_cast<float>(std::sin(M_PI / 2 * i + M_PI / 4));
    }
    EXPECT_NEAR(SoundMeter::truePeak(offCrest), 1.0, 0.02);
    // Half the energy above 6 kHz, none below 150 Hz, a DC of 0.1.
    std::vector<float> mix(44100);
    for (std::size_t i = 0; i < mix.size(); ++i) {
        mix[i] = static_cast<float>(0.1 + 0.5 * std::sin(2 * M_PI * 1000.0 * i / 44100.0) +
                                    0.5 * std::sin(2 * M_PI * 9000.0 * i / 44100.0));
    }
    const SoundFigures f = SoundMeter::measure(mix, 44100);
    EXPECT_NEAR(f.dc, 0.1, 1e-4);
    EXPECT_NEAR(f.shareAbove6k, 0.5 * 0.25 / (0.25 + 0.01), 0.02);
}

// Above 14 kHz the meter hears a brief high ping under a loud low tone: a
// 16 kHz sine at 0.01 for 50 ms fills half of its loudest 100 ms window
// (RMS 0.005, -46 dBFS), while a loud 1 kHz tone and a 13 kHz one below the
// band, faded in and out, stay out of it.
TEST(SoundMeter, HearsABriefPingAbove14kHz) {
    std::vector<float> x(44100);
    const double fade = 441;
    for (std::size_t i = 0; i < x.size(); ++i) {
        const double edge = std::min(1.0, std::min(i, x.size() - 1 - i) / fade);
        x[i] = static_cast<float>((0.9 * std::sin(2 * M_PI * 1000.0 * i / 44100.0) +
                                   0.05 * std::sin(2 * M_PI * 13000.0 * i / 44100.0)) *
                                  (0.5 - 0.5 * std::cos(M_PI * edge)));
    }
    EXPECT_LT(SoundMeter::loudestHighBand100ms(x, 44100), -90.0);
    for (std::size_t i = 22050; i < 22050 + 2205; ++i) {
        x[i] += static_cast<float>(0.01 * std::sin(2 * M_PI * 16000.0 * i / 44100.0));
    }
    EXPECT_NEAR(SoundMeter::loudestHighBand100ms(x, 44100), -46.0, 0.5);
    EXPECT_NEAR(SoundMeter::measure(x, 44100).highBand100ms, -46.0, 0.5);
}

TEST_F(SoundPackFigures, EveryFileIsInsideItsBands) {
    for (const FileReport& f : report_->files) {
        const PackSound& e = f.sound->entry;
        SCOPED_TRACE(e.path);
        ASSERT_TRUE(f.sound->ok) << "cannot decode";
        const SoundFigures& g = f.figures;
        EXPECT_LT(std::fabs(g.dc), 0.002) << "DC";
        EXPECT_LT(g.shareAbove6k, 0.12) << "too much above 6 kHz";
        // However small its share, a moment of a high partial up there is
        // heard by young ears as a whistle of its own.
        EXPECT_LT(g.highBand100ms, -45.0) << "a whistle above 14 kHz";
        if (e.tune && e.looped) {
            EXPECT_NEAR(g.integratedLufs, -18.0, 1.0);
        } else if (e.tune) {
            EXPECT_NEAR(g.integratedLufs, -17.0, 1.5);
            EXPECT_LE(g.tailSeconds, 0.2) << "silence after the last sound";
        } else {
            EXPECT_LT(g.shareBelow150, 0.5) << "lost on a small speaker";
            EXPECT_LE(g.truePeakDb, 20 * std::log10(EffectBook::kCeiling) + 0.1);
        }
    }
}

// The sounds of play stand 3 dB over the in-game music's loud moments, the
// rewards over the sounds of play, the menu sounds under every reward.
TEST_F(SoundPackFigures, EffectsKeepTheirOrder) {
    double musicLoud = -99, playLeast = 0, playMost = -99, rewardLeast = 0, menuMost = -99;
    for (const FileReport& f : report_->files) {
        const double loudest = f.figures.loudest100ms;
        if (f.sound->entry.inGame) {
            musicLoud = std::max(musicLoud, f.figures.loud95);
        }
        switch (f.sound->entry.effect) {
            case EffectRank::Play:
                playLeast = std::min(playLeast, loudest);
                playMost = std::max(playMost, loudest);
                break;
            case EffectRank::Reward:
                rewardLeast = std::min(rewardLeast, loudest);
                break;
            case EffectRank::Menu:
                menuMost = std::max(menuMost, loudest);
                break;
            default:
                break;
        }
    }
    EXPECT_GE(playLeast, musicLoud + 3.0);
    EXPECT_GT(rewardLeast, playMost);
    EXPECT_LT(menuMost, rewardLeast);
}

// One effect at any moment over any tune stays within full scale. Two at
// once over an in-game tune pass it in at most 5 % of all the random
// placements, and never by more than 2 dB.
TEST_F(SoundPackFigures, EffectsOverMusicKeepTheirHeadroom) {
    for (const FileReport& f : report_->files) {
        if (f.sound->entry.effect != EffectRank::None) {
            EXPECT_LE(f.worstSingle, 1.0) << f.sound->entry.path;
        }
    }
    int placements = 0, over = 0;
    for (const PairRecord& p : report_->pairs) {
        placements += p.mix.placements;
        over += p.mix.over;
        EXPECT_LE(p.mix.worst, std::pow(10.0, 2.0 / 20.0))
            << (*sounds_)[p.a].entry.path << " + " << (*sounds_)[p.b].entry.path << " over "
            << (*sounds_)[p.tune].entry.path;
    }
    ASSERT_GT(placements, 0);
    EXPECT_LE(over, placements * 5 / 100);
}

TEST(MixCheck, SumsAsTheMixerDoes) {
    const Pcm16 tune(1000, 20000);
    const Pcm16 effect = {0, 10000, -30000, 0};
    EXPECT_NEAR(MixCheck::worstSingle(effect, tune), 30000.0 / 32767.0, 1e-9);
    const PairMix m = MixCheck::pair(effect, effect, tune, 50, 1);
    EXPECT_EQ(m.placements, 50);
    EXPECT_GT(m.over, 0) << "the two 10000s over 20000 pass full scale when they meet";
    EXPECT_NEAR(m.worst, 40000.0 / 32767.0, 1e-9);
}

// Each later stage of solo play is faster, never in a lower key, never
// quieter, and has a rhythm of its own.
TEST_F(SoundPackFigures, LaterStagesEscalate) {
    const BgmId kStages[] = {BgmId::SoloOver200, BgmId::SoloOver400, BgmId::SoloOver600, BgmId::SoloOver800,
                             BgmId::SoloOver900};
    std::map<BgmId, Score> scores;
    for (Tune& t : TuneBook::all()) {
        scores[t.id] = std::move(t.score);
    }
    auto path = [](BgmId id) { return std::string(inGameFolder(kBgmFiles[static_cast<int>(id)].path)); };
    // Onsets by position in the bar, weighted by velocity, every part
    // together but the chords held a whole bar, which carry no rhythm.
    auto pattern = [](const Score& s) {
        std::vector<double> w(16, 0.0);
        for (const NoteEvent& n : s.notes) {
            if (n.length < 16) {
                w[static_cast<std::size_t>(n.step % 16)] += n.velocity;
            }
        }
        for (const DrumEvent& d : s.drums) {
            w[static_cast<std::size_t>(d.step % 16)] += d.velocity;
        }
        return w;
    };
    auto correlation = [](const std::vector<double>& a, const std::vector<double>& b) {
        double ma = 0, mb = 0;
        for (std::size_t i = 0; i < a.size(); ++i) {
            ma += a[i] / a.size();
            mb += b[i] / b.size();
        }
        double ab = 0, aa = 0, bb = 0;
        for (std::size_t i = 0; i < a.size(); ++i) {
            ab += (a[i] - ma) * (b[i] - mb);
            aa += (a[i] - ma) * (a[i] - ma);
            bb += (b[i] - mb) * (b[i] - mb);
        }
        return ab / std::sqrt(aa * bb);
    };
    for (int k = 1; k < 5; ++k) {
        SCOPED_TRACE(path(kStages[k]));
        const Score& before = scores.at(kStages[k - 1]);
        const Score& now = scores.at(kStages[k]);
        EXPECT_GT(now.bpm, before.bpm);
        EXPECT_GE(now.tonic, before.tonic);
        EXPECT_GE(file(path(kStages[k])).figures.integratedLufs,
                  file(path(kStages[k - 1])).figures.integratedLufs - 0.05);
        for (int j = 0; j < k; ++j) {
            EXPECT_LT(correlation(pattern(scores.at(kStages[j])), pattern(now)), 0.9)
                << "like " << path(kStages[j]);
        }
    }
}

// The bell's sidebands nearly match its note when it is struck: on any note
// up to C8, none of them rings above 14 kHz, where a high one is heard as a
// whistle of its own. Measured against the note's own level.
TEST(Oscillators, BellRingsNothingAbove14kHz) {
    for (int midi = 60; midi <= 108; ++midi) {
        SCOPED_TRACE(midi);
        Pcm pcm(44100);
        Synth::note(pcm, 0, 0.5, midi, 1.0, Instruments::bellLead());
        double loudest = 0;
        for (float v : pcm.samples) {
            loudest = std::max(loudest, static_cast<double>(std::fabs(v)));
        }
        ASSERT_GT(loudest, 0);
        EXPECT_LT(SoundMeter::loudestHighBand100ms(pcm.samples, 44100) - 20 * std::log10(loudest), -60.0);
    }
}

// A held note at C8, above every note the game plays: whatever the wave,
// nothing but its own partials within 60 dB of its fundamental.
TEST(Oscillators, NoAliasingAtTheTopNote) {
    constexpr double kMidi = 108;
    const double f0 = Synth::midiToHz(kMidi);
    for (Wave wave :
         {Wave::Pulse50, Wave::Pulse25, Wave::Pulse12, Wave::Triangle, Wave::Saw, Wave::Sine, Wave::Bell}) {
        SCOPED_TRACE(static_cast<int>(wave));
        Instrument ins;
        ins.wave = wave;
        ins.attack = 0.001;
        ins.sustain = 1.0;
        ins.volume = 0.5;
        Pcm pcm(44100);
        Synth::note(pcm, 0, 0.9, kMidi, 1.0, ins);
        constexpr std::size_t kBlock = 16384;
        // The bell's sidebands lie on multiples of half its carrier.
        const double grid = wave == Wave::Bell ? f0 / 2 : f0;
        // The bell's brightness falls as it rings; take a stretch early on.
        std::vector<double> block(pcm.samples.begin() + 2000, pcm.samples.begin() + 2000 + kBlock);
        const std::vector<double> mag = SoundMeter::magnitudes(block);
        const double binHz = 44100.0 / kBlock;
        double fundamental = 0, stray = 0;
        for (std::size_t b = 8; b < mag.size(); ++b) {
            const double hz = b * binHz;
            const double fromGrid = std::fabs(hz - grid * std::round(hz / grid));
            if (std::fabs(hz - f0) < 5 * binHz) {
                fundamental = std::max(fundamental, mag[b]);
            } else if (fromGrid > 5 * binHz) {
                stray = std::max(stray, mag[b]);
            }
        }
        ASSERT_GT(fundamental, 0);
        EXPECT_LT(20 * std::log10(stray / fundamental), -60.0);
    }
}

}  // namespace
