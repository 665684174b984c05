#include "Synth.h"

#include <algorithm>
#include <cmath>

void Pcm::add(long index, float v) {
    const long n = static_cast<long>(samples.size());
    if (n == 0) {
        return;
    }
    if (index >= n) {
        if (!wrap) {
            return;
        }
        index %= n;
    }
    if (index < 0) {
        return;
    }
    samples[static_cast<std::size_t>(index)] += v;
}

namespace Synth {

namespace {

double polyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double pulse(double t, double dt, double duty) {
    double v = t < duty ? 1.0 : -1.0;
    v += polyBlep(t, dt);
    v -= polyBlep(std::fmod(t + 1.0 - duty, 1.0), dt);
    return v;
}

// Deterministic white noise.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : s_(seed | 1u) {}
    double next() {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 17;
        s_ ^= s_ << 5;
        return (s_ >> 8) / 8388608.0 - 1.0;
    }

private:
    std::uint32_t s_;
};

double envelope(const Instrument& ins, double t, double gate) {
    auto level = [&](double u) {
        if (u < ins.attack) {
            return u / ins.attack;
        }
        u -= ins.attack;
        if (u < ins.decay) {
            return 1.0 - (1.0 - ins.sustain) * (u / ins.decay);
        }
        return ins.sustain;
    };
    if (t < gate) {
        return level(t);
    }
    const double r = t - gate;
    if (r >= ins.release) {
        return 0.0;
    }
    return level(gate) * (1.0 - r / ins.release);
}

}  // namespace

double midiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

void note(Pcm& pcm, long start, double gate, double midi, double velocity, const Instrument& ins) {
    const long length = static_cast<long>((gate + ins.release) * kSampleRate);
    double phase = 0.0, phase2 = 0.25, modPhase = 0.0;
    double lp = 0.0;
    const double lpA = ins.cutoff > 0 ? 1.0 - std::exp(-2.0 * M_PI * ins.cutoff / kSampleRate) : 1.0;
    Noise noise(static_cast<std::uint32_t>(start * 31 + static_cast<long>(midi * 7)));
    double held = 0.0;
    const bool bends = ins.vibratoDepth > 0 || ins.glideTime > 0 || ins.pitchDrop != 0;
    const double steadyHz = midiToHz(midi);
    for (long i = 0; i < length; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        double pitch = midi;
        if (!bends) {
        } else if (ins.vibratoDepth > 0 && t > ins.vibratoDelay) {
            const double ramp = std::min(1.0, (t - ins.vibratoDelay) / 0.2);
            pitch += ins.vibratoDepth * ramp * std::sin(2 * M_PI * ins.vibratoRate * (t - ins.vibratoDelay));
        }
        if (bends && ins.glideTime > 0 && t < ins.glideTime) {
            pitch -= ins.glideFrom * (1.0 - t / ins.glideTime);
        }
        if (bends && ins.pitchDrop != 0) {
            pitch -= ins.pitchDrop * std::min(1.0, t / (gate + ins.release));
        }
        const double f = bends ? midiToHz(pitch) : steadyHz;
        const double dt = f / kSampleRate;
        double v = 0.0;
        switch (ins.wave) {
            case Wave::Pulse50:
                v = pulse(phase, dt, 0.5);
                break;
            case Wave::Pulse25:
                v = pulse(phase, dt, 0.25);
                break;
            case Wave::Pulse12:
                v = pulse(phase, dt, 0.125);
                break;
            case Wave::Triangle:
                v = 4.0 * std::fabs(phase - 0.5) - 1.0;
                break;
            case Wave::Saw:
                v = 2.0 * phase - 1.0 - polyBlep(phase, dt);
                if (ins.detuneCents != 0) {
                    const double dt2 = dt * std::pow(2.0, ins.detuneCents / 1200.0);
                    v = 0.5 * (v + 2.0 * phase2 - 1.0 - polyBlep(phase2, dt2));
                    phase2 += dt2;
                    phase2 -= std::floor(phase2);
                }
                break;
            case Wave::Sine:
                v = std::sin(2 * M_PI * phase);
                break;
            case Wave::Bell: {
                const double index = 2.5 * std::exp(-t * 6.0);
                v = std::sin(2 * M_PI * phase + index * std::sin(2 * M_PI * modPhase));
                modPhase += dt * 3.5;
                modPhase -= std::floor(modPhase);
                break;
            }
            case Wave::Noise: {
                // Sample-and-hold noise: its rate follows the note's pitch.
                if (phase + dt >= 1.0 || i == 0) {
                    held = noise.next();
                }
                v = held;
                break;
            }
        }
        phase += dt;
        phase -= std::floor(phase);
        if (ins.cutoff > 0) {
            lp += lpA * (v - lp);
            v = lp;
        }
        pcm.add(start + i, static_cast<float>(v * envelope(ins, t, gate) * ins.volume * velocity));
    }
}

void drum(Pcm& pcm, long start, Drum kind, double velocity) {
    Noise noise(static_cast<std::uint32_t>(start * 17 + static_cast<int>(kind) * 101 + 7));
    double prev = 0.0, lp = 0.0;
    double phase = 0.0;
    auto seconds = [](double s) { return static_cast<long>(s * kSampleRate); };
    switch (kind) {
        case Drum::Kick:
            for (long i = 0; i < seconds(0.32); ++i) {
                const double t = static_cast<double>(i) / kSampleRate;
                const double f = 48.0 + 110.0 * std::exp(-t * 28.0);
                phase += f / kSampleRate;
                const double body = std::sin(2 * M_PI * phase) * std::exp(-t * 9.0);
                const double click = (i < 60 ? noise.next() * (1.0 - i / 60.0) * 0.3 : 0.0);
                pcm.add(start + i, static_cast<float>((body + click) * 0.55 * velocity));
            }
            break;
        case Drum::Snare:
        case Drum::Clap:
            for (long i = 0; i < seconds(0.22); ++i) {
                const double t = static_cast<double>(i) / kSampleRate;
                const double n = noise.next();
                const double hp = n - prev;
                prev = n;
                double env = std::exp(-t * (kind == Drum::Clap ? 24.0 : 18.0));
                if (kind == Drum::Clap) {
                    env *= (t < 0.03 ? 0.6 + 0.4 * std::cos(t * 2 * M_PI * 100) : 1.0);
                }
                phase += 185.0 / kSampleRate;
                const double tone =
                    kind == Drum::Snare ? std::sin(2 * M_PI * phase) * std::exp(-t * 30.0) * 0.5 : 0.0;
                pcm.add(start + i, static_cast<float>((0.5 * hp + 0.3 * n) * env * 0.38 * velocity +
                                                      tone * 0.3 * velocity));
            }
            break;
        case Drum::Hat:
        case Drum::OpenHat:
        case Drum::Crash: {
            const double decay = kind == Drum::Hat ? 55.0 : (kind == Drum::OpenHat ? 14.0 : 3.2);
            const double len = kind == Drum::Hat ? 0.06 : (kind == Drum::OpenHat ? 0.3 : 1.4);
            const double gain = kind == Drum::Crash ? 0.22 : 0.16;
            for (long i = 0; i < seconds(len); ++i) {
                const double t = static_cast<double>(i) / kSampleRate;
                const double n = noise.next();
                const double hp = n - prev;
                prev = n;
                pcm.add(start + i, static_cast<float>(hp * std::exp(-t * decay) * gain * velocity));
            }
            break;
        }
        case Drum::Tom:
            for (long i = 0; i < seconds(0.3); ++i) {
                const double t = static_cast<double>(i) / kSampleRate;
                const double f = 90.0 + 80.0 * std::exp(-t * 12.0);
                phase += f / kSampleRate;
                lp += 0.2 * (noise.next() - lp);
                pcm.add(start + i, static_cast<float>((std::sin(2 * M_PI * phase) + 0.2 * lp) *
                                                      std::exp(-t * 10.0) * 0.45 * velocity));
            }
            break;
    }
}

std::vector<std::int16_t> master(const Pcm& pcm, double peak) {
    double maxAbs = 1e-9;
    for (float s : pcm.samples) {
        maxAbs = std::max(maxAbs, static_cast<double>(std::fabs(s)));
    }
    // Gentle saturation above the mix's usual level, then normalise.
    const double drive = 1.4 / maxAbs;
    const double norm = peak / std::tanh(drive * maxAbs);
    std::vector<std::int16_t> out(pcm.size());
    for (std::size_t i = 0; i < pcm.size(); ++i) {
        const double v = std::tanh(drive * pcm.samples[i]) * norm;
        out[i] = static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32767.0));
    }
    return out;
}

}  // namespace Synth
