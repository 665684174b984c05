#include "board/ParticleBurst.h"

#include "kit/base/CRand.h"

// The particle values are written by start and the row detection before the
// burst is first drawn; zero until then.
ParticleBurst::ParticleBurst()
    : duration(120), remaining(0), colour{}, x{}, y{}, vx{}, vy{}, ay{}, frameDiv{}, ayGrowth(0.0f) {}

void ParticleBurst::start() {
    remaining = duration;
    for (int i = 0; i < kParticles; ++i) {
        vx[i] = static_cast<float>(kit::rand() % 5 - 2);
        vy[i] = static_cast<float>(kit::rand() % 3 - 1);
        ay[i] = static_cast<float>(static_cast<double>(kit::rand() % 3) / 100.0 + 0.0125);
        frameDiv[i] = kit::rand() % 8 + 1;
    }
    ayGrowth = 1.05f;
}
