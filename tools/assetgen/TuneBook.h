// The thirteen tunes: a plan for each looping tune, and the two fanfares
// written out note by note.
#pragma once

#include <vector>

#include "Mastering.h"
#include "Sequencer.h"
#include "shell/Sound.h"

struct Tune {
    BgmId id;  // the manifest names its file
    Score score;
    Level level;
};

namespace TuneBook {

// The largest magnitude of any tune. With the effects' own ceiling, one
// effect over any tune stays within full scale; two at once may pass it
// slightly (see EffectBook.h).
constexpr double kCeiling = 0.38;

std::vector<Tune> all();

}  // namespace TuneBook
