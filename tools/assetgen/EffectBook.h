// The ten sound effects made as WAVE files, each a short synthesised gesture, and the loudness
// each is levelled to (its loudest 100 ms): the sounds of play stand clear
// of the in-game music, the rewards over them, the menu sounds under every
// reward.
#pragma once

#include <vector>

#include "Mastering.h"
#include "Synth.h"
#include "shell/Sound.h"

struct Effect {
    SeId id;  // the manifest names its file
    Pcm pcm;
    Level level;
};

namespace EffectBook {

// The largest magnitude of any effect. With the tunes' ceiling, one effect
// over any tune stays well within full scale, and two at once can pass it by
// no more than 1.5 dB, and only where three peaks meet.
constexpr double kCeiling = 0.40;

std::vector<Effect> all();

}  // namespace EffectBook
