/*
 * Turns written note lines and drum lines into events on a Score's grid of steps, then renders the
 * score into PCM through the synthesiser. addLine and addDrums each start a step counter at
 * firstStep, advance it per token or character, and append NoteEvents or DrumEvents; addLine uses
 * noteNumber to parse each name. render turns steps into sample offsets, sizes the buffer from
 * score.steps (plus the tail for a one-shot score) and passes each event to Synth::note or
 * Synth::drum.
 */
#include "Sequencer.h"

#include <cctype>
#include <cmath>
#include <sstream>

namespace Sequencer {

int noteNumber(const std::string& name) {
    // Semitones above C within an octave, indexed by letter from 'A'.
    static const int kBase[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.empty() || name[0] < 'A' || name[0] > 'G') {
        return -1;
    }
    int n = kBase[name[0] - 'A'];
    std::size_t i = 1;
    // Accidentals accumulate, so "C##4" rises two semitones and "Dbb4" falls two.
    while (i < name.size() && (name[i] == '#' || name[i] == 'b')) {
        n += name[i] == '#' ? 1 : -1;
        ++i;
    }
    if (i >= name.size() || !std::isdigit(static_cast<unsigned char>(name[i]))) {
        return -1;
    }
    // Octave 4 starts at 60: "C4" gives 0 + 12 * 5 = 60, "A4" gives 69, and "F#3" gives 6 + 48 =
    // 54; a name with no digit after its accidentals gives -1.
    return n + 12 * (std::stoi(name.substr(i)) + 1);
}

void addLine(Score& score, int instrument, const std::string& tokens, int firstStep, double velocity,
             int transpose) {
    std::istringstream in(tokens);
    std::string token;
    int step = firstStep;
    std::vector<NoteEvent> open;
    // Ends every open note at the current step, so each "-" held since it started lengthens it: in
    // "C4 - - ." the C4 starts at step 0 and closes at step 3 with length 3.
    auto close = [&]() {
        for (NoteEvent& e : open) {
            e.length = step - e.step;
            score.notes.push_back(e);
        }
        open.clear();
    };
    while (in >> token) {
        if (token == "|") {
            continue;
        }
        // A hold advances the step without closing, so open notes keep sounding.
        if (token == "-") {
            ++step;
            continue;
        }
        // Any other token, including ".", ends the notes held so far before anything new starts.
        close();
        if (token != ".") {
            std::istringstream chord(token);
            std::string part;
            while (std::getline(chord, part, '+')) {
                const int n = noteNumber(part);
                // An unreadable part adds no note, but its token still takes a step.
                if (n >= 0) {
                    open.push_back({step, 1, static_cast<double>(n + transpose), velocity, instrument});
                }
            }
        }
        ++step;
    }
    // Notes still open at the end of the line last until its final step.
    close();
}

void addDrums(Score& score, const std::string& pattern, int firstStep) {
    int step = firstStep;
    // Every character other than '|' and a blank takes one step, including '.' and unknown
    // letters, which add no hit.
    for (char ch : pattern) {
        if (ch == '|' || ch == ' ') {
            continue;
        }
        const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        const double v = std::isupper(static_cast<unsigned char>(ch)) ? 1.0 : 0.7;
        Drum kind = Drum::Kick;
        bool hit = true;
        switch (lower) {
            case 'k':
                kind = Drum::Kick;
                break;
            case 's':
                kind = Drum::Snare;
                break;
            case 'h':
                kind = Drum::Hat;
                break;
            case 'o':
                kind = Drum::OpenHat;
                break;
            case 'c':
                kind = Drum::Crash;
                break;
            case 't':
                kind = Drum::Tom;
                break;
            case 'p':
                kind = Drum::Clap;
                break;
            default:
                hit = false;
                break;
        }
        if (hit) {
            score.drums.push_back({step, kind, v});
        }
        ++step;
    }
}

Pcm render(const Score& score) {
    const double samplesPerStep = score.stepSeconds() * kSampleRate;
    // Each step's start is rounded to the nearest sample from its own index, so rounding never
    // builds up over a long score.
    auto at = [&](int step) { return static_cast<long>(std::floor(step * samplesPerStep + 0.5)); };
    // A looped score is exactly its steps long, and Pcm::add wraps anything past the end to the
    // start; a one-shot score gets tailSeconds of extra room, and anything past that is dropped.
    const long length =
        at(score.steps) + (score.loop ? 0 : static_cast<long>(score.tailSeconds * kSampleRate));
    Pcm pcm(static_cast<std::size_t>(length), score.loop);
    for (const NoteEvent& e : score.notes) {
        const Instrument& ins = score.instruments.at(static_cast<std::size_t>(e.instrument));
        // The gate closes 12 ms before the note's last step ends, but is never shorter than 20 ms:
        // at 120 bpm a step is 0.125 s, so a one-step note is gated for 0.113 s.
        const double gate = std::max(0.02, e.length * score.stepSeconds() - 0.012);
        Synth::note(pcm, at(e.step), gate, e.midi, e.velocity, ins);
    }
    for (const DrumEvent& d : score.drums) {
        Synth::drum(pcm, at(d.step), d.kind, d.velocity);
    }
    return pcm;
}

}  // namespace Sequencer
