// What the kit's parts share with its core: the report of faults and facts.
// Not for the game.
#pragma once

#include "kit/Kit.h"

namespace kit::detail {

// Reports one of the kit's own faults or facts to the log; when asked, also
// on standard error, through kit::report like the game's own reports.
void report(const char* text, bool toStderr);

// An image or a sound file has just been loaded (or failed to load): asks
// for a quit when a test wants one while that file loads.
void noteLoad(const char* path);

}  // namespace kit::detail
