// The figures of every sound file of a built pack, decoded as the game
// reads it (the tunes through lame's decoder): loudness, true peak, DC,
// energy above 6 kHz and below 150 Hz, the loudest 100 ms above 14 kHz,
// silence at the end, and the worst sums with the effects over the music.
// `assetgen --measure GAME_DIR` prints them as a table.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "MixCheck.h"
#include "SoundCatalogue.h"
#include "SoundMeter.h"

struct LoadedSound {
    PackSound entry;
    Pcm16 samples;
    bool ok = false;
};

struct FileReport {
    const LoadedSound* sound;
    SoundFigures figures;
    double worstSingle = 0;  // ratio to full scale: over any tune (an effect) or under any effect (a tune)
    PairMix pairs;           // every pair it takes part in over an in-game tune (or, a tune, heard over it)
};

struct PairRecord {
    std::size_t a, b, tune;  // indices into the loaded sounds
    PairMix mix;
};

struct PackReport {
    std::vector<FileReport> files;
    std::vector<PairRecord> pairs;
};

namespace SoundReport {

constexpr int kPairPlacements = 200;

std::vector<LoadedSound> load(const std::string& gameDir);
PackReport analyse(const std::vector<LoadedSound>& sounds, int pairPlacements = kPairPlacements);
void print(const PackReport& report, std::FILE* out);
// load + analyse + print; false when a file is missing or cannot be decoded.
bool measure(const std::string& gameDir, std::FILE* out);

}  // namespace SoundReport
