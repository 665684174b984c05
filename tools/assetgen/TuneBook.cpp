/*
 * Builds every game tune with a BgmId and a loudness target. Most tunes fill a TunePlan and hand
 * it to Composer::compose, and one table varies that plan over the five later solo stages. The two
 * fanfares are instead written out step by step with Sequencer::addLine and Sequencer::addDrums on
 * a bare Score. all() gathers them in one list, attaches a Level to each, and then sets each
 * score's loop flag from the manifest, so the manifest, not the tune functions, decides which
 * tunes repeat.
 */
#include "TuneBook.h"

#include "Composer.h"
#include "Instruments.h"
#include "shell/Manifest.h"

namespace TuneBook {

namespace {

using Instruments::arp;
using Instruments::bass;
using Instruments::lead;
using Instruments::pad;

// Chord degrees: 0 I/i, 1 ii, 2 iii/III, 3 IV/iv, 4 V, 5 vi/VI, 6 VII.

Score title() {
    // The plan is filled by position, so the values must keep TunePlan's field order; the last one
    // is the seed passed on to the composer. Each section is eight chord degrees, read with the
    // key above, followed by the section's small integer settings.
    TunePlan p{124,
               48,
               Scale::Major,
               {{{0, 4, 5, 3, 0, 4, 3, 4}, 1, 1}, {{3, 4, 2, 5, 3, 4, 0, 0}, 2, 2}},
               lead(Wave::Pulse25, 0.2),
               bass(),
               arp(0.06),
               pad(),
               true,
               false,
               11};
    return Composer::compose(p);
}

Score modeSelect() {
    TunePlan p{100,
               41,
               Scale::Major,
               {{{0, 5, 1, 4, 0, 5, 3, 4}, 1, 0}},
               Instruments::bellLead(),
               bass(0.3),
               arp(0.05),
               pad(0.07),
               true,
               false,
               23};
    // The initialiser above never names energy, so the one section's energy is set here to 1 after
    // construction.
    p.sections[0].energy = 1;
    return Composer::compose(p);
}

// Three sections in the form A B A; the third repeats the first chord list exactly.
Score soloPlay() {
    TunePlan p{132,
               45,
               Scale::Minor,
               {{{0, 5, 2, 6, 0, 5, 3, 4}, 1, 2},
                {{3, 4, 5, 2, 3, 6, 4, 4}, 2, 2},
                {{0, 5, 2, 6, 0, 5, 3, 4}, 1, 2}},
               lead(),
               Instruments::pluckBass(),
               arp(),
               pad(0.05),
               true,
               true,
               31};
    return Composer::compose(p);
}

Score gameOver() {
    TunePlan p{76,
               38,
               Scale::Minor,
               {{{0, 5, 3, 4, 0, 5, 3, 4}, 1, 0}},
               Instruments::softLead(),
               bass(0.3),
               arp(0.0),
               pad(0.08),
               true,
               false,
               41};
    return Composer::compose(p);
}

// Five sections in the form A B C A B; the two repeats copy their chord lists and settings
// unchanged.
Score multiPlay() {
    TunePlan p{148,
               40,
               Scale::Minor,
               {{{0, 0, 5, 6, 0, 0, 3, 4}, 1, 3},
                {{5, 6, 0, 0, 5, 6, 4, 4}, 2, 3},
                {{3, 4, 5, 0, 3, 4, 6, 6}, 3, 2},
                {{0, 0, 5, 6, 0, 0, 3, 4}, 1, 3},
                {{5, 6, 0, 0, 5, 6, 4, 4}, 2, 3}},
               lead(Wave::Pulse25, 0.2),
               Instruments::pluckBass(),
               arp(0.07),
               pad(0.04),
               true,
               true,
               53};
    return Composer::compose(p);
}

Score score() {
    TunePlan p{96,
               46,
               Scale::Major,
               {{{0, 5, 1, 4, 0, 5, 1, 4}, 1, 1},
                {{3, 4, 2, 5, 1, 4, 0, 0}, 2, 1},
                {{0, 5, 1, 4, 0, 5, 1, 4}, 1, 1}},
               Instruments::softLead(),
               bass(0.3),
               arp(0.045),
               pad(0.06),
               true,
               false,
               61};
    return Composer::compose(p);
}

// The later stages of solo play, each more driven than the one before:
// faster, in a key never lower, on a progression and a groove of its own,
// and from the third stage with a second voice over the melody.
Score stage(int k) {
    // One row holds everything that differs between stages; the instruments and flags below are
    // shared. k must be 0 to 4, since it indexes the five rows with no check.
    struct Stage {
        double bpm;
        int root;
        Scale scale;
        std::vector<int> chordsA, chordsB;
        Wave wave;
        unsigned seed;
    };
    // clang-format off
    const Stage kStages[5] = {
        {140, 45, Scale::Minor,         {0, 0, 5, 5, 2, 2, 6, 6}, {5, 3, 0, 4, 5, 3, 4, 4}, Wave::Pulse25, 71},
        {148, 46, Scale::HarmonicMinor, {0, 3, 4, 0, 0, 3, 4, 4}, {5, 3, 4, 0, 5, 1, 4, 4}, Wave::Pulse25, 83},
        {158, 47, Scale::Minor,         {0, 6, 5, 4, 0, 6, 5, 4}, {3, 4, 5, 5, 3, 4, 4, 4}, Wave::Pulse12, 97},
        {166, 48, Scale::Dorian,        {0, 2, 6, 3, 0, 2, 6, 3}, {5, 6, 0, 0, 5, 6, 4, 4}, Wave::Pulse25, 101},
        {176, 50, Scale::HarmonicMinor, {0, 5, 3, 4, 0, 5, 3, 4}, {5, 4, 3, 4, 5, 4, 0, 4}, Wave::Pulse12, 113},
    };
    // clang-format on
    const Stage& st = kStages[k];
    // Both sections carry k as a fourth value, and stages 3 and 4 swap to the plucked bass. For
    // example, stage(4) plays at 176 bpm on root 50 in harmonic minor, with a Pulse12 lead.
    TunePlan p{st.bpm,
               st.root,
               st.scale,
               {{st.chordsA, 1, 3, k}, {st.chordsB, 2, 3, k}},
               lead(st.wave, 0.2),
               k >= 3 ? Instruments::pluckBass() : bass(),
               arp(0.07),
               pad(0.04),
               true,
               true,
               st.seed};
    // Only stages 2 to 4 get a harmony voice: a Pulse12 voice for stages 2 and 3, and a Pulse25
    // voice for stage 4, so there it differs from the Pulse12 lead.
    if (k >= 2) {
        p.harmony = lead(k >= 4 ? Wave::Pulse25 : Wave::Pulse12, 0.0);
        p.harmonyVolume = 0.07;
    }
    return Composer::compose(p);
}

// The clear fanfare, played once: a run up, the call, and a held chord.
Score clearFanfare() {
    // Here the Score is built by hand, not planned. The second argument of each addLine is an
    // index into instruments: 0 brass, 1 bass, 2 arp, 3 bell.
    Score s;
    s.bpm = 160;
    s.tailSeconds = 2.5;  // room for every ring to die away; the silence after is cut
    s.instruments = {Instruments::brass(), bass(0.24), arp(0.07), Instruments::bellLead()};
    // 8 bars of 16 steps.
    Sequencer::addLine(s, 2,
                       "C5 E5 G5 C6 E5 G5 C6 E6 G5 C6 E6 G6 C6 E6 G6 C7 | "
                       ". . . . . . . . . . . . . . . .");
    // Bars are split by "|". The lead rests through the first bar, so the arpeggio run plays alone
    // before the call. The last bar is the held chord written as C5+E5+G5.
    Sequencer::addLine(s, 0,
                       ". . . . . . . . . . . . . . . . | "
                       "G4 - . G4 G4 - . G4 C5 - - - - - E5 - | D5 - - - C5 - D5 - E5 - - - - - - - | "
                       "F5 - . F5 F5 - . F5 E5 - - - D5 - - - | G5 - - - - - - - - - - - - - - - | "
                       "A5 - - - G5 - - - F5 - E5 - D5 - - - | C5 - - - - - - - - - - - - - - - | "
                       "C5+E5+G5 - - - - - - - - - - - - - - -");
    Sequencer::addLine(s, 1,
                       ". . . . . . . . . . . . . . . . | C3 - - - - - - - C3 - - - E3 - - - | "
                       "G2 - - - - - - - G2 - - - G3 - - - | F2 - - - - - - - F3 - - - G3 - - - | "
                       "G2 - - - - - - - G3 - - - B2 - - - | F2 - - - - - - - G2 - - - - - - - | "
                       "C3 - - - - - - - G2 - - - C3 - - - | C3 - - - - - - - - - - - - - - -");
    Sequencer::addLine(s, 3,
                       ". . . . . . . . . . . . . . . . | C6 . . . . . . . . . . . . . . . | "
                       ". . . . . . . . . . . . . . . . | . . . . . . . . . . . . . . . . | "
                       "G6 . . . . . . . . . . . . . . . | . . . . . . . . . . . . . . . . | "
                       ". . . . . . . . . . . . . . . . | C7 . . . . . . . . . . . . . . .");
    // Each character is one step, 16 to a bar, across the same eight bars as the note lines.
    Sequencer::addDrums(s,
                        "........ssssSSSS|C...s...k.k.s...|k...s...k.k.s...|k...s...k.k.s...|"
                        "k...s...k.k.s.ss|k...s...k...s...|k...s...k.s.SSSS|C...............");
    // The length is set here: 8 bars of 16 steps gives 128 steps. The tail set above then adds its
    // ring time after that.
    s.steps = 8 * 16;
    return s;
}

// The high-score tune, also the grade-up sound: a bright four-second call.
Score hiScoreFanfare() {
    // The same four instruments in the same index order as the clear fanfare, with a slightly
    // louder arpeggio.
    Score s;
    s.bpm = 150;
    s.tailSeconds = 2.5;
    s.instruments = {Instruments::brass(), bass(0.24), arp(0.08), Instruments::bellLead()};
    Sequencer::addLine(s, 0,
                       "G4 . C5 . E5 . G5 - - . E5 . G5 - - - | A5 - - . F5 . A5 - C6 - - - - - - - | "
                       "B5 - . B5 C6 - - - - - - - - - - -");
    Sequencer::addLine(s, 2,
                       "C5 E5 G5 C6 C5 E5 G5 C6 C5 E5 G5 C6 C5 E5 G5 C6 | "
                       "F5 A5 C6 F6 F5 A5 C6 F6 G5 B5 D6 G6 G5 B5 D6 G6 | C6 . . . . . . . . . . . . . . .");
    Sequencer::addLine(s, 1,
                       "C3 - - - C3 - - - C3 - - - E3 - - - | F2 - - - F3 - - - G2 - - - G3 - - - | "
                       "C3 - - - - - - - - - - - - - - -");
    Sequencer::addLine(
        s, 3, ". . . . . . . . . . . . . . . . | . . . . . . . . . . . . . . . . | C7 . . . . . . . .");
    Sequencer::addDrums(s, "C...s...k.k.s...|k...s...k.k.ssss|C...............");
    // Three bars of 16 steps gives 48 steps, matching the three bar-separated groups in the lines
    // above.
    s.steps = 3 * 16;
    return s;
}

}  // namespace

// Every tune is measured by integrated loudness and capped at the shared kCeiling.
std::vector<Tune> all() {
    // Looping tunes sit at -18 LUFS, those under play a little lower so that
    // its sounds stand clear; the fanfares played once a little over them;
    // the later stages of solo play rise 0.2 LU a stage.
    auto level = [](double lufs) { return Level{Level::Measure::Integrated, lufs, kCeiling}; };
    // The five stage tunes step from -18.9 to -18.1 LUFS, 0.2 apart, so each later stage is
    // slightly louder.
    std::vector<Tune> tunes = {
        {BgmId::Title, title(), level(-18)},           {BgmId::ModeSelect, modeSelect(), level(-18)},
        {BgmId::SoloPlay, soloPlay(), level(-18.5)},   {BgmId::GameOver, gameOver(), level(-18)},
        {BgmId::MultiPlay, multiPlay(), level(-18.5)}, {BgmId::Clear, clearFanfare(), level(-17)},
        {BgmId::Score, score(), level(-18)},           {BgmId::HiScore, hiScoreFanfare(), level(-17)},
        {BgmId::SoloOver200, stage(0), level(-18.9)},  {BgmId::SoloOver400, stage(1), level(-18.7)},
        {BgmId::SoloOver600, stage(2), level(-18.5)},  {BgmId::SoloOver800, stage(3), level(-18.3)},
        {BgmId::SoloOver900, stage(4), level(-18.1)},
    };
    // Each loops, or ends with room for its last rings, as the game plays it.
    for (Tune& t : tunes) {
        // The manifest's once flag decides looping, which requires each BgmId's integer value to
        // index its entry in kBgmFiles.
        t.score.loop = !kBgmFiles[static_cast<int>(t.id)].once;
    }
    return tunes;
}

}  // namespace TuneBook
