#include "kit/base/CRand.h"

#include <cstdint>

namespace kit {

namespace {
std::uint32_t randState = 1;  // the C runtime's state before any srand
}

int rand() {
    randState = randState * 214013u + 2531011u;
    return static_cast<int>((randState >> 16) & 0x7fff);
}

void srand(unsigned int seed) { randState = seed; }

}  // namespace kit
