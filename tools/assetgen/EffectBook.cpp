#include "EffectBook.h"

#include <cmath>

#include "Instruments.h"

namespace EffectBook {

namespace {

long at(double seconds) { return static_cast<long>(seconds * kSampleRate); }

Pcm buffer(double seconds) { return Pcm(static_cast<std::size_t>(at(seconds))); }

Instrument blip(Wave wave, double decay, double volume) {
    Instrument i;
    i.wave = wave;
    i.attack = 0.001;
    i.decay = decay;
    i.sustain = 0.0;
    i.release = 0.01;
    i.volume = volume;
    return i;
}

// Rows settle: a soft low thud.
Pcm arrival() {
    Pcm p = buffer(0.35);
    Synth::drum(p, 0, Drum::Kick, 0.9);
    Synth::drum(p, 0, Drum::Tom, 0.5);
    return p;
}

// The cursor: one short bright blip.
Pcm cursor() {
    Pcm p = buffer(0.08);
    Synth::note(p, 0, 0.05, 88, 1.0, blip(Wave::Pulse25, 0.05, 0.35));
    return p;
}

// A choice made: two rising bell notes.
Pcm decide() {
    Pcm p = buffer(0.45);
    const Instrument bell = blip(Wave::Bell, 0.3, 0.5);
    Synth::note(p, 0, 0.08, 81, 1.0, bell);
    Synth::note(p, at(0.07), 0.25, 88, 1.0, bell);
    Synth::note(p, 0, 0.05, 93, 0.6, blip(Wave::Pulse12, 0.05, 0.2));
    return p;
}

// Four rows at once: a rising sweep over a burst and a bright chord.
Pcm eraseCombo() {
    Pcm p = buffer(0.95);
    Instrument sweep = blip(Wave::Saw, 0.6, 0.3);
    sweep.glideFrom = 24;
    sweep.glideTime = 0.35;
    sweep.cutoff = 4000;
    Synth::note(p, 0, 0.5, 84, 1.0, sweep);
    Synth::drum(p, 0, Drum::Crash, 1.0);
    Synth::drum(p, 0, Drum::Kick, 1.0);
    const Instrument bell = blip(Wave::Bell, 0.5, 0.32);
    const int chord[4] = {72, 76, 79, 84};
    for (int k = 0; k < 4; ++k) {
        Synth::note(p, at(0.06 * k), 0.4, chord[k], 1.0, bell);
    }
    Instrument shimmer = blip(Wave::Pulse12, 0.08, 0.12);
    for (int k = 0; k < 10; ++k) {
        Synth::note(p, at(0.3 + 0.05 * k), 0.05, 96 - (k % 3) * 5, 1.0 - k * 0.08, shimmer);
    }
    return p;
}

// Rows shatter: a bright burst and a falling sparkle.
Pcm erase() {
    Pcm p = buffer(0.45);
    Synth::drum(p, 0, Drum::OpenHat, 1.0);
    Synth::drum(p, 0, Drum::Snare, 0.6);
    Instrument sparkle = blip(Wave::Pulse25, 0.06, 0.16);
    const int notes[5] = {96, 91, 88, 84, 79};
    for (int k = 0; k < 5; ++k) {
        Synth::note(p, at(0.045 * k), 0.05, notes[k], 1.0, sparkle);
    }
    return p;
}

// A piece locks: a short wooden clunk.
Pcm fix() {
    Pcm p = buffer(0.12);
    Instrument knock = blip(Wave::Triangle, 0.06, 0.5);
    knock.pitchDrop = 12;
    Synth::note(p, 0, 0.06, 52, 1.0, knock);
    Synth::drum(p, 0, Drum::Hat, 0.8);
    return p;
}

// Kept for the effect table; never played: a soft rising whoop.
Pcm quorvel() {
    Pcm p = buffer(0.25);
    Instrument whoop = blip(Wave::Sine, 0.2, 0.4);
    whoop.glideFrom = 12;
    whoop.glideTime = 0.2;
    Synth::note(p, 0, 0.2, 76, 1.0, whoop);
    return p;
}

// A hundred levels passed: a bright rising jingle.
Pcm levelUp() {
    Pcm p = buffer(1.1);
    Instrument tone = blip(Wave::Pulse25, 0.25, 0.25);
    tone.sustain = 0.4;
    const int notes[6] = {72, 76, 79, 84, 88, 91};
    for (int k = 0; k < 6; ++k) {
        Synth::note(p, at(0.07 * k), k == 5 ? 0.5 : 0.08, notes[k], 1.0, tone);
    }
    const Instrument bell = blip(Wave::Bell, 0.6, 0.3);
    Synth::note(p, at(0.35), 0.6, 96, 1.0, bell);
    Synth::note(p, at(0.35), 0.6, 91, 0.8, bell);
    return p;
}

// A turn: a very short airy swish.
Pcm spin() {
    Pcm p = buffer(0.09);
    Instrument swish = blip(Wave::Noise, 0.07, 0.22);
    swish.glideFrom = -24;
    swish.glideTime = 0.07;
    swish.cutoff = 6000;
    Synth::note(p, 0, 0.07, 100, 1.0, swish);
    Synth::note(p, 0, 0.04, 84, 0.5, blip(Wave::Triangle, 0.04, 0.2));
    return p;
}

// The shutter slams shut: a heavy low hit with ringing metal partials.
Pcm shutOut() {
    Pcm p = buffer(1.0);
    Synth::drum(p, 0, Drum::Kick, 1.0);
    Synth::drum(p, 0, Drum::Crash, 0.8);
    Synth::drum(p, 0, Drum::Tom, 1.0);
    Instrument ring = blip(Wave::Sine, 0.9, 0.12);
    const double partials[5] = {43.0, 54.3, 61.7, 67.2, 73.9};
    for (double n : partials) {
        Synth::note(p, 0, 0.8, n + 12, 1.0, ring);
    }
    return p;
}

}  // namespace

std::vector<Effect> all() {
    return {
        {"arrival.wav", arrival()},        {"cursor.wav", cursor()},   {"decide.wav", decide()},
        {"erese_combo.wav", eraseCombo()}, {"erese.wav", erase()},     {"fix.wav", fix()},
        {"quorvel.wav", quorvel()},        {"levelup.wav", levelUp()}, {"spin.wav", spin()},
        {"shutout.wav", shutOut()},
    };
}

}  // namespace EffectBook
