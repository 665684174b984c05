#include "EffectBook.h"

#include <cmath>

#include "Instruments.h"

namespace EffectBook {

namespace {

long at(double seconds) { return static_cast<long>(seconds * kSampleRate); }

// Room for every tail; the silence after the last sound is cut when the
// effect is levelled.
Pcm buffer(double seconds) { return Pcm(static_cast<std::size_t>(at(seconds + 0.3))); }

Instrument blip(Wave wave, double decay, double volume) {
    Instrument i;
    i.wave = wave;
    i.attack = 0.001;
    i.decay = decay;
    i.sustain = 0.0;
    i.release = 0.03;
    i.volume = volume;
    return i;
}

// A bell that rings out instead of being cut off, its top held under the
// band where it would only hiss.
Instrument ringingBell(double decay, double volume) {
    Instrument i = blip(Wave::Bell, decay, volume);
    i.release = 0.25;
    i.cutoff = 4500;
    return i;
}

// A tone that holds for its short gate: short effects need a body, not only
// an attack, to be heard over music.
Instrument held(Wave wave, double sustain, double volume, double cutoff) {
    Instrument i = blip(wave, 0.03, volume);
    i.sustain = sustain;
    i.cutoff = cutoff;
    return i;
}

// Rows settle: a soft thud, pitched where small speakers still carry it.
Pcm arrival() {
    Pcm p = buffer(0.3);
    Instrument thud = held(Wave::Pulse50, 0.6, 0.6, 1200);
    thud.pitchDrop = 12;
    thud.release = 0.1;
    Synth::note(p, 0, 0.1, 64, 1.0, thud);
    Instrument low = thud;
    low.volume = 0.35;
    Synth::note(p, 0, 0.08, 52, 1.0, low);
    Synth::drum(p, 0, Drum::Snare, 0.25);
    return p;
}

// The cursor: one short, soft blip.
Pcm cursor() {
    Pcm p = buffer(0.05);
    Synth::note(p, 0, 0.05, 84, 1.0, held(Wave::Pulse50, 0.7, 0.3, 4500));
    return p;
}

// A choice made: two rising bell notes over a soft pulse.
Pcm decide() {
    Pcm p = buffer(0.3);
    const Instrument bell = ringingBell(0.2, 0.4);
    Synth::note(p, 0, 0.06, 81, 1.0, bell);
    Synth::note(p, at(0.07), 0.1, 88, 1.0, bell);
    Synth::note(p, 0, 0.06, 69, 1.0, held(Wave::Pulse50, 0.4, 0.15, 2500));
    return p;
}

// Four rows at once: a rising sweep over a burst and a bright chord.
Pcm eraseCombo() {
    Pcm p = buffer(0.7);
    Instrument sweep = blip(Wave::Saw, 0.6, 0.45);
    sweep.glideFrom = 24;
    sweep.glideTime = 0.35;
    sweep.sustain = 0.8;
    sweep.cutoff = 3500;
    sweep.release = 0.15;
    Synth::note(p, 0, 0.45, 72, 1.0, sweep);
    const Instrument bell = ringingBell(0.4, 0.3);
    const int chord[4] = {72, 76, 79, 84};
    for (int k = 0; k < 4; ++k) {
        Synth::note(p, at(0.06 * k), 0.3, chord[k], 1.0, bell);
    }
    Instrument shimmer = held(Wave::Pulse25, 0.4, 0.1, 5000);
    for (int k = 0; k < 8; ++k) {
        Synth::note(p, at(0.28 + 0.05 * k), 0.04, 91 - (k % 3) * 5, 1.0 - k * 0.09, shimmer);
    }
    return p;
}

// Rows shatter: a short burst and a falling sparkle.
Pcm erase() {
    Pcm p = buffer(0.35);
    Synth::drum(p, 0, Drum::Snare, 0.7);
    Synth::drum(p, 0, Drum::Clap, 0.5);
    const Instrument sparkle = held(Wave::Pulse25, 0.5, 0.2, 5000);
    const int notes[5] = {91, 88, 84, 79, 76};
    for (int k = 0; k < 5; ++k) {
        Synth::note(p, at(0.045 * k), 0.04, notes[k], 1.0, sparkle);
    }
    return p;
}

// A piece locks: a short wooden clunk, its knock pitched above the music's
// busiest band so that it is heard over it.
Pcm fix() {
    Pcm p = buffer(0.08);
    Synth::note(p, 0, 0.07, 76, 1.0, held(Wave::Pulse50, 1.0, 0.3, 3000));
    Synth::note(p, 0, 0.04, 88, 0.5, held(Wave::Pulse50, 0.6, 0.3, 4000));
    Instrument knock = held(Wave::Triangle, 0.5, 0.2, 0);
    knock.pitchDrop = 12;
    Synth::note(p, 0, 0.05, 57, 1.0, knock);
    return p;
}

// Kept for the effect table; never played: a soft rising whoop.
Pcm quorvel() {
    Pcm p = buffer(0.22);
    Instrument whoop = held(Wave::Triangle, 0.7, 0.4, 0);
    whoop.glideFrom = 12;
    whoop.glideTime = 0.2;
    Synth::note(p, 0, 0.18, 76, 1.0, whoop);
    return p;
}

// A hundred levels passed: a bright rising jingle.
Pcm levelUp() {
    Pcm p = buffer(0.9);
    Instrument tone = held(Wave::Pulse25, 0.5, 0.22, 5000);
    tone.release = 0.12;
    const int notes[6] = {72, 76, 79, 84, 88, 91};
    for (int k = 0; k < 6; ++k) {
        Synth::note(p, at(0.07 * k), k == 5 ? 0.35 : 0.06, notes[k], 1.0, tone);
    }
    const Instrument bell = ringingBell(0.5, 0.25);
    Synth::note(p, at(0.35), 0.3, 96, 1.0, bell);
    Synth::note(p, at(0.35), 0.3, 91, 0.8, bell);
    return p;
}

// A turn: a very short swish, a falling zip under airy noise.
Pcm spin() {
    Pcm p = buffer(0.08);
    Instrument swish = held(Wave::Noise, 0.7, 0.12, 4000);
    swish.glideFrom = -24;
    swish.glideTime = 0.06;
    Synth::note(p, 0, 0.06, 100, 1.0, swish);
    Instrument zip = held(Wave::Pulse50, 0.9, 0.3, 3000);
    zip.glideFrom = -12;
    zip.glideTime = 0.06;
    Synth::note(p, 0, 0.06, 79, 1.0, zip);
    return p;
}

// The shutter slams shut: a heavy hit with ringing metal partials.
Pcm shutOut() {
    Pcm p = buffer(0.8);
    Synth::drum(p, 0, Drum::Kick, 0.3);
    Synth::drum(p, 0, Drum::Snare, 1.0);
    Synth::drum(p, 0, Drum::Tom, 0.4);
    Instrument slam = held(Wave::Triangle, 0.6, 0.5, 0);
    slam.pitchDrop = 5;
    slam.release = 0.1;
    Synth::note(p, 0, 0.08, 52, 1.0, slam);
    Instrument ring = blip(Wave::Sine, 0.6, 0.2);
    ring.release = 0.2;
    const double partials[5] = {55.0, 66.3, 73.7, 79.2, 85.9};
    for (double n : partials) {
        Synth::note(p, 0, 0.5, n, 1.0, ring);
    }
    return p;
}

}  // namespace

std::vector<Effect> all() {
    // Loudest 100 ms, in LUFS. The in-game music's loud moments (the 95th
    // percentile of its 100 ms windows) lie near -17.5: the sounds of play
    // stand over 3 dB above them, the rewards over those, the menu sounds
    // under every reward.
    auto level = [](double lufs) { return Level{Level::Measure::Loudest100ms, lufs, kCeiling}; };
    return {
        {SeId::Arrival, arrival(), level(-13.4)}, {SeId::Cursor, cursor(), level(-15.5)},
        {SeId::Decide, decide(), level(-14.8)},   {SeId::EraseCombo, eraseCombo(), level(-13.4)},
        {SeId::Erase, erase(), level(-13.7)},     {SeId::Fix, fix(), level(-14.1)},
        {SeId::Quorvel, quorvel(), level(-14.2)}, {SeId::LevelUp, levelUp(), level(-13.0)},
        {SeId::Spin, spin(), level(-14.2)},       {SeId::ShutOut, shutOut(), level(-14.0)},
    };
}

}  // namespace EffectBook
