// Writes a looping tune from a plan: key, tempo, chords bar by bar in
// sections, and how busy each part is. The melody grows from two-bar motifs
// (stated, answered, contrasted, restated) drawn with a fixed seed, so the
// same plan always gives the same tune.
#pragma once

#include <vector>

#include "Sequencer.h"

enum class Scale { Major, Minor, Dorian, HarmonicMinor };

struct Section {
    std::vector<int> chords;  // scale degree (0-based) of the chord of each bar
    int motif;                // sections with the same motif share their melody
    int energy;               // 0 calm .. 3 driving: drums, bass and arpeggio
    int groove = -1;          // a written groove (drums, bass, arpeggio) in place of the energy's own
};

struct TunePlan {
    double bpm;
    int root;  // MIDI note of the key's tonic, around the bass register (e.g. 45 = A2)
    Scale scale;
    std::vector<Section> sections;
    Instrument lead;
    Instrument bass;
    Instrument arp;
    Instrument pad;
    bool pad_on;
    bool busyMelody;  // more, shorter notes
    unsigned seed;
    // A second voice doubling the melody an octave up, when its volume is above 0.
    Instrument harmony = Instrument{};
    double harmonyVolume = 0.0;
};

namespace Composer {

Score compose(const TunePlan& plan);

}  // namespace Composer
