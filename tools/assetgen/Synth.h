// A small synthesiser: band-limited pulse, saw and triangle, sine, FM bell
// and noise voices with envelopes, plus a drum kit. Every voice fades to
// 60 dB under its level before it ends. Everything renders into a float
// buffer; a looped buffer wraps note tails round to its start, so the loop
// point joins without a click.
#pragma once

#include <cstdint>
#include <vector>

constexpr int kSampleRate = 44100;

struct Pcm {
    std::vector<float> samples;
    bool wrap = false;  // tails past the end continue at the start

    explicit Pcm(std::size_t length = 0, bool looped = false) : samples(length, 0.0f), wrap(looped) {}
    void add(long index, float v);
    std::size_t size() const { return samples.size(); }
};

enum class Wave { Pulse50, Pulse25, Pulse12, Triangle, Saw, Sine, Bell, Noise };

struct Instrument {
    Wave wave = Wave::Pulse50;
    double attack = 0.005;  // seconds
    double decay = 0.1;     // seconds to fall (nearly) to sustain
    double sustain = 0.7;   // level 0..1
    double release = 0.08;  // seconds after the gate closes, to 60 dB down
    double volume = 0.3;
    double vibratoDepth = 0.0;   // semitones
    double vibratoRate = 5.5;    // Hz
    double vibratoDelay = 0.18;  // seconds
    double cutoff = 0.0;         // two-pole low-pass cut-off in Hz, 0 = none
    double detuneCents = 0.0;    // a second oscillator this far above
    double glideFrom = 0.0;      // semitones below the note it slides up from
    double glideTime = 0.0;
    double pitchDrop = 0.0;  // semitones it falls over its length
};

enum class Drum { Kick, Snare, Hat, OpenHat, Crash, Tom, Clap };

namespace Synth {

double midiToHz(double note);
// A note of `gate` seconds starting at sample `start` (release follows).
void note(Pcm& pcm, long start, double gate, double midi, double velocity, const Instrument& ins);
void drum(Pcm& pcm, long start, Drum kind, double velocity);

}  // namespace Synth
