// The effect of one cleared row: thirteen particles, one per cell of the
// row, that fly off for 120 drawn frames. The controller's row detection
// starts it and then writes the colours and start positions; the board
// drawing draws it, counts it down and moves the particles.
#pragma once

constexpr int kParticles = 13;

class ParticleBurst {
public:
    ParticleBurst();

    // Makes the burst live and takes 52 values from kit::rand, particle by
    // particle: vx, vy, ay, frameDiv.
    void start();

    int duration;
    int remaining;
    int colour[kParticles];
    float x[kParticles];
    float y[kParticles];
    float vx[kParticles];
    float vy[kParticles];
    float ay[kParticles];
    int frameDiv[kParticles];
    float ayGrowth;
};
