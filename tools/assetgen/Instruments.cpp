/*
 * Each function fills an Instrument with a fixed set of wave, envelope, vibrato and filter
 * settings and returns it by value. lead also serves as the base of softLead, which overrides a
 * few of its fields. Any field a function leaves unset keeps what a default-constructed Instrument
 * holds.
 */
#include "Instruments.h"

namespace Instruments {

Instrument lead(Wave wave, double volume) {
    Instrument i;
    i.wave = wave;
    i.attack = 0.006;
    i.decay = 0.18;
    i.sustain = 0.6;
    i.release = 0.09;
    i.volume = volume;
    i.vibratoDepth = 0.18;
    i.vibratoRate = 5.8;
    i.cutoff = 5200;
    return i;
}

Instrument softLead() {
    // Starts from a triangle lead at volume 0.34, then gives it a slower attack, a longer release
    // and less vibrato.
    Instrument i = lead(Wave::Triangle, 0.34);
    i.attack = 0.02;
    i.release = 0.2;
    i.vibratoDepth = 0.12;
    // Overrides the 5200 cutoff inherited from lead.
    i.cutoff = 0;
    return i;
}

Instrument bellLead() {
    Instrument i;
    i.wave = Wave::Bell;
    i.attack = 0.002;
    i.decay = 0.6;
    i.sustain = 0.25;
    i.release = 0.5;
    i.volume = 0.22;
    return i;
}

Instrument bass(double volume) {
    Instrument i;
    i.wave = Wave::Triangle;
    i.attack = 0.004;
    i.decay = 0.12;
    i.sustain = 0.8;
    i.release = 0.05;
    i.volume = volume;
    return i;
}

Instrument pluckBass() {
    Instrument i;
    i.wave = Wave::Pulse50;
    i.attack = 0.002;
    i.decay = 0.14;
    i.sustain = 0.35;
    i.release = 0.04;
    i.volume = 0.2;
    i.cutoff = 900;
    return i;
}

Instrument arp(double volume) {
    // The thin pulse sounds quieter than its level: it is lifted to sit
    // just under the lead.
    volume *= 1.7;
    // With the default volume of 0.07, the stored volume is 0.119.
    Instrument i;
    i.wave = Wave::Pulse12;
    i.attack = 0.002;
    i.decay = 0.07;
    i.sustain = 0.2;
    i.release = 0.03;
    i.volume = volume;
    i.cutoff = 4000;
    return i;
}

Instrument pad(double volume) {
    // The argument is scaled by 1.5, so the default 0.06 becomes 0.09.
    volume *= 1.5;
    Instrument i;
    i.wave = Wave::Saw;
    i.attack = 0.25;
    i.decay = 0.4;
    i.sustain = 0.75;
    i.release = 0.3;
    i.volume = volume;
    // pad and brass are the only voices here that set detuneCents.
    i.detuneCents = 9;
    i.cutoff = 1500;
    return i;
}

Instrument brass() {
    Instrument i;
    i.wave = Wave::Saw;
    i.attack = 0.03;
    i.decay = 0.2;
    i.sustain = 0.75;
    i.release = 0.15;
    i.volume = 0.38;
    i.detuneCents = 7;
    i.cutoff = 2600;
    i.vibratoDepth = 0.15;
    // brass is the only voice here that sets vibratoDelay.
    i.vibratoDelay = 0.25;
    return i;
}

}  // namespace Instruments
