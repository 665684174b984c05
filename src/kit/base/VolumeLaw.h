// The game's volume scale: 0..255, where v sets a level of 10 log10(v / 255)
// decibels relative to full (about -24 dB at 1). 0 or less is silent and
// anything above 255 counts as 255.
#pragma once

namespace kit {

constexpr int kFullVolume = 255;

// The volume limited to 0..255.
int clampVolume(int volume);
// The amplitude factor 0..1: sqrt(v / 255).
double volumeGain(int volume);
// The mixer's channel volume 0..maxMixer nearest to that amplitude; never 0
// for a volume of 1 or more while maxMixer is at least 16.
int mixerVolume(int volume, int maxMixer);

}  // namespace kit
