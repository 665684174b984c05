/*
 * Turns a TunePlan into a Score section by section. The melody of each motif id is built once from
 * two-bar phrases (statement, answer, contrast, closing answer) with an Rng seeded from the plan
 * seed and the motif, cached in a map and replayed by every later section with that motif. Each
 * bar then gets bass, arpeggio and drums, from a written Groove when the section names one or else
 * from the energy-level patterns, plus an optional pad. Instrument indices in the notes follow the
 * order of score.instruments: 0 lead, 1 bass, 2 arp, 3 pad, 4 harmony.
 */
#include "Composer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "Rng.h"

namespace Composer {

namespace {

// Semitone offsets of the seven degrees above the tonic; the trailing return is reached only for a
// value not listed in the switch and falls back to major.
std::array<int, 7> steps(Scale s) {
    switch (s) {
        case Scale::Major:
            return {0, 2, 4, 5, 7, 9, 11};
        case Scale::Minor:
            return {0, 2, 3, 5, 7, 8, 10};
        case Scale::Dorian:
            return {0, 2, 3, 5, 7, 9, 10};
        case Scale::HarmonicMinor:
            return {0, 2, 3, 5, 7, 8, 11};
    }
    return {0, 2, 4, 5, 7, 9, 11};
}

// Maps scale indices to MIDI notes in one key; indices may run outside 0..6 and wrap by octaves.
class Key {
public:
    Key(int root, Scale s) : root_(root), scale_(s), steps_(steps(s)) {}
    // MIDI note of scale index d (0 = tonic, 7 = tonic an octave up) above base.
    int note(int d, int base) const {
        // Floor division keeps negative indices working: d = -1 gives octave -1 and idx 6, so base
        // - 12 + steps[6]; d = 9 gives octave 1 and idx 2.
        const int octave = static_cast<int>(std::floor(d / 7.0));
        const int idx = d - octave * 7;
        return base + 12 * octave + steps_[idx];
    }
    // The triad of a degree, as scale indices.
    std::array<int, 3> triad(int degree) const { return {degree, degree + 2, degree + 4}; }
    // The triad's notes; in minor keys the dominant takes the leading tone.
    std::array<int, 3> chordNotes(int degree, int base) const {
        std::array<int, 3> n{};
        const auto t = triad(degree);
        for (int i = 0; i < 3; ++i) {
            n[i] = note(t[i], base);
        }
        // For the dominant the middle note is scale index 6, the seventh; Minor and Dorian raise
        // it from 10 to 11 semitones, which HarmonicMinor's steps already hold.
        if ((scale_ == Scale::Minor || scale_ == Scale::Dorian) && (degree % 7) == 4) {
            n[1] += 1;
        }
        return n;
    }
    bool isChordTone(int d, int degree) const {
        // The double modulo keeps the remainder in 0..6 for negative differences; chord tones sit
        // 0, 2 or 4 indices above the chord's degree.
        const int m = ((d - degree) % 7 + 7) % 7;
        return m == 0 || m == 2 || m == 4;
    }
    int root() const { return root_; }

private:
    int root_;
    Scale scale_;
    std::array<int, 7> steps_;
};

// One bar of rhythm on a 16-step grid: each pair is an onset in 0..15 and a length in steps.
struct Rhythm {
    std::vector<std::pair<int, int>> notes;  // onset, length in steps within a bar
};

// Static tables built on first use; makePhrase picks a cell by index.
const std::vector<Rhythm>& calmCells() {
    static const std::vector<Rhythm> k = {
        {{{0, 4}, {4, 4}, {8, 6}, {14, 2}}},         {{{0, 6}, {6, 2}, {8, 8}}},
        {{{0, 2}, {2, 2}, {4, 4}, {8, 4}, {12, 4}}}, {{{0, 8}, {8, 4}, {12, 4}}},
        {{{0, 3}, {3, 5}, {8, 4}, {12, 4}}},
    };
    return k;
}

const std::vector<Rhythm>& busyCells() {
    static const std::vector<Rhythm> k = {
        {{{0, 2}, {2, 2}, {4, 2}, {6, 2}, {8, 4}, {12, 2}, {14, 2}}},
        {{{0, 3}, {3, 3}, {6, 2}, {8, 2}, {10, 2}, {12, 4}}},
        {{{0, 2}, {3, 1}, {4, 4}, {8, 2}, {10, 2}, {12, 4}}},
        {{{0, 1}, {1, 1}, {2, 2}, {4, 2}, {6, 2}, {8, 3}, {11, 3}, {14, 2}}},
        {{{0, 4}, {4, 2}, {6, 2}, {8, 2}, {10, 2}, {12, 2}, {14, 2}}},
    };
    return k;
}

// Second-bar cells ending on a long note, so the phrase comes to rest.
const std::vector<Rhythm>& endingCells() {
    static const std::vector<Rhythm> k = {
        {{{0, 4}, {4, 4}, {8, 8}}},
        {{{0, 2}, {2, 2}, {4, 12}}},
        {{{0, 6}, {6, 10}}},
        {{{0, 3}, {3, 3}, {6, 10}}},
    };
    return k;
}

// A two-bar phrase: onsets (0..31), lengths and scale indices.
struct Phrase {
    std::vector<int> onset;
    std::vector<int> length;
    std::vector<int> degree;
};

// The first bar comes from a calm or busy cell; the second from another such cell one time in
// three, otherwise from an ending cell. Second-bar onsets are shifted by 16, so the phrase spans
// 0..31, and each bar's notes take chordA or chordB.
Phrase makePhrase(Rng& rng, bool busy, const Key& key, int chordA, int chordB, int start, bool ending) {
    const auto& cells = busy ? busyCells() : calmCells();
    const Rhythm& a = cells[static_cast<std::size_t>(rng.below(static_cast<int>(cells.size())))];
    const Rhythm& b = (rng.below(3) == 0)
                          ? cells[static_cast<std::size_t>(rng.below(static_cast<int>(cells.size())))]
                          : endingCells()[static_cast<std::size_t>(rng.below(4))];
    Phrase p;
    for (auto [o, l] : a.notes) {
        p.onset.push_back(o);
        p.length.push_back(l);
    }
    for (auto [o, l] : b.notes) {
        p.onset.push_back(16 + o);
        p.length.push_back(l);
    }
    int d = start;
    for (std::size_t i = 0; i < p.onset.size(); ++i) {
        const int chord = p.onset[i] < 16 ? chordA : chordB;
        if (i > 0) {
            static const int kMoves[9] = {-2, -1, -1, 0, 1, 1, 2, -3, 3};
            // After the first note, pitch walks by one of nine small moves, mostly steps of one.
            d += kMoves[rng.below(9)];
        }
        // Notes on steps 0, 8, 16 and 24 should be chord tones; a miss moves up one index when
        // that is a chord tone, otherwise down one. The clamp to 2..11 then keeps the line within
        // about an octave and a half above base.
        const bool strong = p.onset[i] % 8 == 0;
        if (strong && !key.isChordTone(d, chord)) {
            d += key.isChordTone(d + 1, chord) ? 1 : -1;
        }
        d = std::clamp(d, 2, 11);
        p.degree.push_back(d);
    }
    if (ending) {
        // Close on the tonic.
        p.degree.back() = 7;
    } else if (!key.isChordTone(p.degree.back(), chordB)) {
        // A phrase that does not close the section ends with its last note moved up one index when
        // it is not a chord tone of chordB.
        p.degree.back() += 1;
    }
    return p;
}

// A variation: same rhythm, the second bar's notes moved.
Phrase answer(const Phrase& p, Rng& rng, const Key& key, int chordB, bool ending) {
    // The copy keeps the rhythm and the first bar; each second-bar note shifts by rng.below(3) - 1
    // within 2..11, and strong-step notes that miss chordB move up one index.
    Phrase q = p;
    for (std::size_t i = 0; i < q.onset.size(); ++i) {
        if (q.onset[i] >= 16) {
            q.degree[i] = std::clamp(q.degree[i] + (rng.below(3) - 1), 2, 11);
            if (q.onset[i] % 8 == 0 && !key.isChordTone(q.degree[i], chordB)) {
                q.degree[i] += 1;
            }
        }
    }
    if (ending) {
        q.degree.back() = 7;
    }
    return q;
}

// One bar of drums by energy clamped to 0..3, each row placed at bar * 16; energy 0's rows are all
// dots. From 2 a snare line is added (the busier one on a section's last bar) and at 3 a coin flip
// adds one more hit; at 1 a lighter line takes its place. A section's first bar gets "C" when
// energy is above 0.
void drumsForBar(Score& score, int bar, int energy, bool fill, bool sectionStart, Rng& rng) {
    static const char* kPatterns[4][2] = {
        {"................", "................"},
        {"k.......k.......", "..h...h...h...h."},
        {"k.....k.k.......", "h.h.h.h.h.h.h.h."},
        {"k...k...k...k...", "hhHhhhHhhhHhhhHh"},
    };
    const int e = std::clamp(energy, 0, 3);
    const int at = bar * 16;
    Sequencer::addDrums(score, kPatterns[e][0], at);
    Sequencer::addDrums(score, kPatterns[e][1], at);
    if (e >= 2) {
        Sequencer::addDrums(score, fill ? "....S.......sSsS" : "....S.......S...", at);
        if (e == 3 && rng.below(2) == 0) {
            Sequencer::addDrums(score, "..............o.", at);
        }
    } else if (e == 1) {
        Sequencer::addDrums(score, fill ? "............p.p." : "............p...", at);
    }
    if (sectionStart && e >= 1) {
        Sequencer::addDrums(score, "C", at);
    }
}

// The lowest note the bass plays: A1, 55 Hz. Anything lower is lost on the
// small speakers many players have.
constexpr int kLowestBass = 33;

// The root of the bar's chord in the bass register, an octave under the key
// but never under kLowestBass.
int bassRoot(const Key& key, int chord) {
    // Example: root 45 gives floor 33, already at the limit; root 28 climbs 16, 28, 40, so floor
    // is 40.
    int floor = key.root() - 12;
    while (floor < kLowestBass) {
        floor += 12;
    }
    int r = key.chordNotes(chord, floor)[0];
    // Covers negative chord degrees, whose notes would fall under floor.
    while (r < floor) {
        r += 12;
    }
    return r;
}

// How many written grooves there are (below, in order of drive).
constexpr int kGrooves = 5;

// The written grooves: drums (kick, snare, hats), the bass rhythm ('r' the
// chord's root, 'f' its fifth, 'o' the octave, '-' held, '.' rest) and the
// arpeggio's rhythm ('x' a note). Each stage changes the pattern itself, not
// only its speed.
struct Groove {
    const char* kick;
    const char* snare;
    const char* hats;
    const char* bass;
    const char* arp;
};

const Groove& groove(int g) {
    static const Groove kGroove[kGrooves] = {
        {"k.....k...k.....", "....S.......S...", "h.h.h.h.h.h.h.h.", "r-.r-.r-.r-.o-f-", "x.x.x.x.x.x.x.x."},
        {"k..k..k...k..k..", "....S.......S..S", "HhhhHhhhHhhhHhhh", "r.rr.rr.f.ff.oo.", "x..x..x.x..x..x."},
        {"k...k...k...k...", "....P.......P...", "..o...o...o...o.", "..o-..o-..o-..f-", ".xx..xx..xx..xx."},
        {"k.k.......k.k...", "....S..s.s..S..s", "hhHhhhHhhhHhhhHh", "rror.rorrfo.rrof", "xx.x.xx.xx.x.xx."},
        {"k.kk..k.k.kk..k.", "....S.......S.SS", "hhhhhhohhhhhhhoh", "rrrorrrorrrfrrro", "xxxxxxxxxxxxxxxx"},
    };
    // Groove numbers outside the table clamp to the nearest written one, so any sec.groove of 0 or
    // more is accepted.
    return kGroove[std::clamp(g, 0, kGrooves - 1)];
}

// Drums come from the groove, with fill swapping in the busier snare line. Each bass 'r', 'f' or
// 'o' starts a note on root, root + 7 or root + 12 lasting one step plus one per following '-':
// "r-." at step 0 gives length 2. Notes on steps divisible by 4 get 1.0, the rest 0.85.
void grooveForBar(Score& score, int bassIns, const Key& key, int bar, int chord, int g, bool fill) {
    const Groove& gr = groove(g);
    const int at = bar * 16;
    Sequencer::addDrums(score, gr.kick, at);
    Sequencer::addDrums(score, fill ? "....S.......sSsS" : gr.snare, at);
    Sequencer::addDrums(score, gr.hats, at);
    const int r = bassRoot(key, chord);
    for (int s = 0; s < 16; ++s) {
        const char c = gr.bass[s];
        if (c != 'r' && c != 'f' && c != 'o') {
            continue;
        }
        int len = 1;
        while (s + len < 16 && gr.bass[s + len] == '-') {
            ++len;
        }
        const int n = c == 'r' ? r : (c == 'f' ? r + 7 : r + 12);
        score.notes.push_back({at + s, len, static_cast<double>(n), s % 4 == 0 ? 1.0 : 0.85, bassIns});
    }
}

// Bass without a groove: 0 holds the root 12 steps then the fifth; 1 plays root, fifth, octave,
// fifth in 4-step notes; 2 plays six 2-step hits with the octave at 6 and 14; 3 plays eight 2-step
// roots ending on fifth and octave.
void bassForBar(Score& score, int ins, const Key& key, int bar, int chord, int energy) {
    const int r = bassRoot(key, chord);
    const int fifth = r + 7, octave = r + 12;
    const int at = bar * 16;
    auto put = [&](int step, int len, int n) {
        score.notes.push_back({at + step, len, static_cast<double>(n), 1.0, ins});
    };
    switch (std::clamp(energy, 0, 3)) {
        case 0:
            put(0, 12, r);
            put(12, 4, fifth);
            break;
        case 1:
            put(0, 4, r);
            put(4, 4, fifth);
            put(8, 4, octave);
            put(12, 4, fifth);
            break;
        case 2:
            for (int s : {0, 3, 6, 8, 11, 14}) {
                put(s, 2, (s == 6 || s == 14) ? octave : r);
            }
            break;
        case 3:
            for (int s = 0; s < 16; s += 2) {
                put(s, 2, s == 12 ? fifth : (s == 14 ? octave : r));
            }
            break;
    }
}

// The arpeggio: a note on every 'x' of the bar's rhythm.
void arpForBar(Score& score, int ins, const Key& key, int bar, int chord, int energy, const char* rhythm) {
    if (energy <= 0) {
        return;
    }
    // Tones are the chord an octave above the key root plus its root another octave up; kUp walks
    // them up and back down, and k counts only 'x' steps, so the walk carries on across rests (the
    // third 'x' plays kUp[2], the fifth).
    const auto c = key.chordNotes(chord, key.root() + 12);
    const int tones[4] = {c[0], c[1], c[2], c[0] + 12};
    static const int kUp[8] = {0, 1, 2, 3, 2, 1, 0, 1};
    for (int s = 0, k = 0; s < 16; ++s) {
        if (rhythm[s] != 'x') {
            continue;
        }
        ++k;
        const double accent = (s % 4 == 0) ? 1.0 : 0.7;
        // Velocity is 1.0 on steps divisible by 4, else 0.7, times 0.9 at energy 3 or more, else
        // 0.75: an offbeat at energy 1 gets 0.525.
        score.notes.push_back({bar * 16 + s, 1, static_cast<double>(tones[kUp[(k - 1) % 8]]),
                               accent * (energy >= 3 ? 0.9 : 0.75), ins});
    }
}

// The chord's three notes, an octave above the key root, held for the whole bar at 0.8.
void padForBar(Score& score, int ins, const Key& key, int bar, int chord) {
    const auto c = key.chordNotes(chord, key.root() + 12);
    for (int n : c) {
        score.notes.push_back({bar * 16, 16, static_cast<double>(n), 0.8, ins});
    }
}

}  // namespace

Score compose(const TunePlan& plan) {
    Score score;
    score.bpm = plan.bpm;
    score.loop = true;
    score.tonic = plan.root;
    // This order fixes the note instrument indices used below; only harmony's volume is overridden
    // from the plan.
    score.instruments = {plan.lead, plan.bass, plan.arp, plan.pad, plan.harmony};
    score.instruments.back().volume = plan.harmonyVolume;
    const Key key(plan.root, plan.scale);
    // This shared rng only feeds drumsForBar's extra hit; melodies use their own motifRng, so a
    // motif's notes don't depend on how many draws earlier bars made.
    Rng rng(plan.seed);
    std::map<int, std::vector<Phrase>> motifs;
    int bar = 0;
    for (std::size_t si = 0; si < plan.sections.size(); ++si) {
        const Section& sec = plan.sections[si];
        const int bars = static_cast<int>(sec.chords.size());
        // Bar indices clamp to the section, so a phrase asking for bar 3, 4 or 5 of a shorter
        // section gets its last chord; the section needs at least one chord.
        auto chordAt = [&](int b) {
            return sec.chords[static_cast<std::size_t>(std::clamp(b, 0, bars - 1))];
        };
        // The melody: phrases of two bars, A A' B A'' (or A A'' for four bars).
        auto found = motifs.find(sec.motif);
        if (found == motifs.end()) {
            // The seed mixes plan seed and motif id only; the phrases take the chords of the first
            // section with that motif, and later sections reuse them unchanged.
            Rng motifRng(plan.seed * 977u + static_cast<unsigned>(sec.motif) * 131u + 7u);
            std::vector<Phrase> phrases;
            const Phrase a = makePhrase(motifRng, plan.busyMelody, key, chordAt(0), chordAt(1), 4, false);
            phrases.push_back(a);
            // Eight or more bars get four phrases (A, answer, contrast starting at index 6,
            // closing answer); shorter sections get A and the closing answer.
            if (bars >= 8) {
                phrases.push_back(answer(a, motifRng, key, chordAt(3), false));
                phrases.push_back(
                    makePhrase(motifRng, plan.busyMelody, key, chordAt(4), chordAt(5), 6, false));
            }
            phrases.push_back(answer(a, motifRng, key, chordAt(bars - 1), true));
            found = motifs.emplace(sec.motif, phrases).first;
        }
        const std::vector<Phrase>& phrases = found->second;
        for (int b = 0; b < bars; b += 2) {
            // Eight bars: b = 0, 2, 4 play phrases 0, 1, 2 and b = 6, the last pair, plays back();
            // four bars: A, then the closing answer. Longer sections repeat back().
            const std::size_t pi = std::min(static_cast<std::size_t>(b / 2), phrases.size() - 1);
            const Phrase& p = (b + 2 >= bars) ? phrases.back() : phrases[pi];
            for (std::size_t i = 0; i < p.onset.size(); ++i) {
                const int step = (bar + b) * 16 + p.onset[i];
                // Notes on the beat lead; the ones between lean back a little.
                const double accent = p.onset[i] % 8 == 0 ? 1.0 : (p.onset[i] % 4 == 0 ? 0.9 : 0.8);
                // Melody sits two octaves above the key root.
                const double midi = key.note(p.degree[i], plan.root + 24);
                score.notes.push_back({step, p.length[i], midi, accent, 0});
                // The harmony voice adds a copy 12 semitones up on instrument 4 only when its
                // volume is above 0.
                if (plan.harmonyVolume > 0) {
                    score.notes.push_back({step, p.length[i], midi + 12, accent, 4});
                }
            }
        }
        for (int b = 0; b < bars; ++b) {
            const int chord = chordAt(b);
            // A written groove replaces the energy patterns for bass and drums, but the arpeggio's
            // presence and velocity still follow sec.energy, and the section's first bar gets "C"
            // whatever its energy.
            if (sec.groove >= 0) {
                grooveForBar(score, 1, key, bar + b, chord, sec.groove, b == bars - 1);
                arpForBar(score, 2, key, bar + b, chord, sec.energy, groove(sec.groove).arp);
                if (b == 0) {
                    Sequencer::addDrums(score, "C", (bar + b) * 16);
                }
            } else {
                bassForBar(score, 1, key, bar + b, chord, sec.energy);
                arpForBar(score, 2, key, bar + b, chord, sec.energy,
                          sec.energy >= 2 ? "xxxxxxxxxxxxxxxx" : "x.x.x.x.x.x.x.x.");
                drumsForBar(score, bar + b, sec.energy, b == bars - 1, b == 0, rng);
            }
            if (plan.pad_on) {
                padForBar(score, 3, key, bar + b, chord);
            }
        }
        bar += bars;
    }
    // Total length at 16 steps per bar.
    score.steps = bar * 16;
    return score;
}

}  // namespace Composer
