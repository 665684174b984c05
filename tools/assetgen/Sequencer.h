// Notes and drum hits on a grid of sixteenth-note steps, rendered by the
// synthesiser. A looped score has exactly `steps` steps of length and wraps
// every tail round to its start.
#pragma once

#include <string>
#include <vector>

#include "Synth.h"

struct NoteEvent {
    int step;
    int length;  // steps the gate stays open
    double midi;
    double velocity;
    int instrument;
};

struct DrumEvent {
    int step;
    Drum kind;
    double velocity;
};

struct Score {
    double bpm = 120;
    int steps = 0;
    bool loop = true;
    double tailSeconds = 0;  // extra time after the last step (one-shot tunes)
    int tonic = -1;          // MIDI note of the key's tonic, for a tune composed in one key
    std::vector<Instrument> instruments;
    std::vector<NoteEvent> notes;
    std::vector<DrumEvent> drums;

    double stepSeconds() const { return 60.0 / bpm / 4.0; }
};

namespace Sequencer {

// Adds a written line: one token per step separated by blanks. A note name
// ("C4", "F#3", "Bb5") or several joined by '+' starts notes, "-" holds
// them, "." silences. '|' tokens are bar marks and take no step.
void addLine(Score& score, int instrument, const std::string& tokens, int firstStep = 0,
             double velocity = 1.0, int transpose = 0);
// Adds a drum line: one character per step, k s h o c t p (kick, snare,
// hat, open hat, crash, tom, clap), upper case accented, '.' nothing; '|'
// and blanks are ignored.
void addDrums(Score& score, const std::string& pattern, int firstStep = 0);
// MIDI number of a note name, or -1.
int noteNumber(const std::string& name);

Pcm render(const Score& score);

}  // namespace Sequencer
