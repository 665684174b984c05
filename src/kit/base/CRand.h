// The random generator of the C runtime the game was made with: state =
// state * 214013 + 2531011, result = bits 16..30 of the state (0..32767).
// The piece sequence and the particle effects depend on exactly this
// generator and on the order of its draws, so glibc's rand() must not be
// used. One program-wide state, as the C runtime has.
#pragma once

namespace kit {

constexpr int kRandMax = 32767;

int rand();
void srand(unsigned int seed);

}  // namespace kit
