// The thirteen tunes: a plan for each looping tune, and the two fanfares
// written out note by note.
#pragma once

#include <string>
#include <vector>

#include "Sequencer.h"

struct Tune {
    std::string file;  // under "bgm/"
    Score score;
};

namespace TuneBook {

std::vector<Tune> all();

}  // namespace TuneBook
