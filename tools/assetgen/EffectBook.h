// The ten sound effects, each a short synthesised gesture.
#pragma once

#include <string>
#include <vector>

#include "Synth.h"

struct Effect {
    std::string file;  // under "se/"
    Pcm pcm;
};

namespace EffectBook {

std::vector<Effect> all();

}  // namespace EffectBook
