// What the kit's parts share with its core: the report of faults and facts.
// Not for the game.
#pragma once

#include "kit/Kit.h"

namespace kit::detail {

// Reports one fault or fact to the log (and stderr when asked).
void report(const char* text, bool toStderr);

}  // namespace kit::detail
