#include "Synth.h"

#include <algorithm>
#include <cmath>

#include "Biquad.h"
#include "WaveTables.h"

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

// ln(1000): an exponential fall over this many time constants ends 60 dB down.
constexpr double kSixtyDb = 6.907755278982137;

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

// A linear attack, an exponential fall to the sustain level over about
// `decay`, and after the gate an exponential release that is 60 dB down
// when the note ends, so no voice stops with a step.
double envelope(const Instrument& ins, double t, double gate) {
    auto level = [&](double u) {
        if (u < ins.attack) {
            return u / ins.attack;
        }
        u -= ins.attack;
        return ins.sustain + (1.0 - ins.sustain) * std::exp(-5.0 * u / std::max(ins.decay, 1e-4));
    };
    if (t < gate) {
        return level(t);
    }
    return level(gate) * std::exp(-kSixtyDb * (t - gate) / ins.release);
}

// An FM bell (carrier at the note, modulator at 3.5 times it) summed as its
// Bessel sidebands, leaving out every sideband above the bell's top: the
// same tone as the plain FM formula wherever that formula would not fold
// back past the Nyquist frequency. The top lies well under the other
// waves' own: a bell's sidebands are nearly as strong as its note when it
// is struck, and on its highest notes (G6, C7) one of them at 15 to 17 kHz
// is heard by young ears as a whistle of its own, not as brightness. Above
// 13 kHz nothing is left of it.
constexpr double kBellTopHz = 13000.0;

class Bell {
public:
    double next(double hz, double index) {
        if (index != lastIndex_ || hz != lastHz_) {
            lastIndex_ = index;
            lastHz_ = hz;
            for (int k = 0; k <= kSidebands; ++k) {
                const double j = std::cyl_bessel_j(static_cast<double>(k), index);
                // Sidebands carrier + k and carrier - k modulator (J_-k = (-1)^k J_k).
                upper_[k] = std::fabs(hz * (1.0 + 3.5 * k)) < kBellTopHz ? j : 0.0;
                lower_[k] = std::fabs(hz * (1.0 - 3.5 * k)) < kBellTopHz ? (k % 2 ? -j : j) : 0.0;
            }
        }
        const double sc = std::sin(2 * M_PI * carrier_), cc = std::cos(2 * M_PI * carrier_);
        const double sm = std::sin(2 * M_PI * modulator_), cm = std::cos(2 * M_PI * modulator_);
        double v = upper_[0] * sc;
        double sk = 0.0, ck = 1.0;  // sin and cos of k times the modulator's angle
        for (int k = 1; k <= kSidebands; ++k) {
            const double s2 = sk * cm + ck * sm;
            ck = ck * cm - sk * sm;
            sk = s2;
            v += upper_[k] * (sc * ck + cc * sk) + lower_[k] * (sc * ck - cc * sk);
        }
        carrier_ += hz / kSampleRate;
        carrier_ -= std::floor(carrier_);
        modulator_ += 3.5 * hz / kSampleRate;
        modulator_ -= std::floor(modulator_);
        return v;
    }

private:
    static constexpr int kSidebands = 8;
    double carrier_ = 0.0, modulator_ = 0.0;
    double lastIndex_ = -1.0, lastHz_ = -1.0;
    double upper_[kSidebands + 1] = {}, lower_[kSidebands + 1] = {};
};

}  // namespace

double midiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

void note(Pcm& pcm, long start, double gate, double midi, double velocity, const Instrument& ins) {
    const long length = static_cast<long>((gate + ins.release) * kSampleRate);
    double phase = 0.0, phase2 = 0.25;
    Biquad lowPass = Biquad::make(Biquad::Shape::LowPass, ins.cutoff, 0.707, kSampleRate);
    Noise noise(static_cast<std::uint32_t>(start * 31 + static_cast<long>(midi * 7)));
    Bell bell;
    double bellIndex = 0.0;
    double held = 0.0;
    const bool bends = ins.vibratoDepth > 0 || ins.glideTime > 0 || ins.pitchDrop != 0;
    const double steadyHz = midiToHz(midi);
    for (long i = 0; i < length; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        double pitch = midi;
        if (bends && ins.vibratoDepth > 0 && t > ins.vibratoDelay) {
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
            case Wave::Saw:
                v = WaveTables::sample(Wave::Saw, phase, f);
                if (ins.detuneCents != 0) {
                    const double f2 = f * std::pow(2.0, ins.detuneCents / 1200.0);
                    v = 0.5 * (v + WaveTables::sample(Wave::Saw, phase2, f2));
                    phase2 += f2 / kSampleRate;
                    phase2 -= std::floor(phase2);
                }
                break;
            case Wave::Bell:
                // The brightness falls as the bell rings on (in steps of
                // 32 samples, which keeps the sidebands' weights cheap).
                if (i % 32 == 0) {
                    bellIndex = 2.5 * std::exp(-t * 6.0);
                }
                v = bell.next(f, bellIndex);
                break;
            case Wave::Noise:
                // Sample-and-hold noise: its rate follows the note's pitch.
                if (phase + dt >= 1.0 || i == 0) {
                    held = noise.next();
                }
                v = held;
                break;
            default:
                v = WaveTables::sample(ins.wave, phase, f);
                break;
        }
        phase += dt;
        phase -= std::floor(phase);
        if (ins.cutoff > 0) {
            v = lowPass.run(v);
        }
        pcm.add(start + i, static_cast<float>(v * envelope(ins, t, gate) * ins.volume * velocity));
    }
}
void drum(Pcm& pcm, long start, Drum kind, double velocity) {
    Noise noise(static_cast<std::uint32_t>(start * 17 + static_cast<int>(kind) * 101 + 7));
    using Shape = Biquad::Shape;
    // Every hit rings until it is 60 dB down.
    auto lengthFor = [](double rate) { return static_cast<long>(kSixtyDb / rate * kSampleRate); };
    double phase = 0.0;
    switch (kind) {
        case Drum::Kick: {
            // A sine falling to 58 Hz, rounded off into a few harmonics, and
            // a short bright click: small speakers hear the hit, not only the boom.
            Biquad click = Biquad::make(Shape::BandPass, 3000, 0.8, kSampleRate);
            const double rate = 14.0;
            for (long i = 0; i < lengthFor(rate); ++i) {
                const double t = static_cast<double>(i) / kSampleRate;
                phase += (58.0 + 95.0 * std::exp(-t * 30.0)) / kSampleRate;
                const double body = std::tanh(1.6 * std::sin(2 * M_PI * phase)) / std::tanh(1.6);
                const double tick = click.run(noise.next()) * std::exp(-t * 250.0);
                pcm.add(start + i,
                        static_cast<float>((0.6 * body * std::exp(-t * rate) + 0.5 * tick) * velocity));
            }
            break;
        }
        case Drum::Snare:
        case Drum::Clap: {
            Biquad high = Biquad::make(Shape::HighPass, kind == Drum::Clap ? 1100 : 900, 0.707, kSampleRate);
            Biquad low = Biquad::make(Shape::LowPass, kind == Drum::Clap ? 5000 : 7000, 0.707, kSampleRate);
            const double rate = kind == Drum::Clap ? 24.0 : 18.0;
            for (long i = 0; i < lengthFor(rate); ++i) {
                const double t = static_cast<double>(i) / kSampleRate;
                double env = std::exp(-t * rate);
                if (kind == Drum::Clap && t < 0.03) {
                    env *= 0.6 + 0.4 * std::cos(t * 2 * M_PI * 100);
                }
                const double n = low.run(high.run(noise.next()));
                phase += 190.0 / kSampleRate;
                const double tone =
                    kind == Drum::Snare ? std::sin(2 * M_PI * phase) * std::exp(-t * 25.0) * 0.5 : 0.0;
                pcm.add(start + i, static_cast<float>((0.75 * n * env * 0.5 + tone * 0.3) * velocity));
            }
            break;
        }
        case Drum::Hat:
        case Drum::OpenHat:
        case Drum::Crash: {
            const double rate = kind == Drum::Hat ? 55.0 : (kind == Drum::OpenHat ? 12.0 : 3.2);
            const double gain = kind == Drum::Crash ? 0.2 : 0.16;
            // Metal rings high but not harsh: its noise is held to a band.
            Biquad band = Biquad::make(Shape::BandPass, kind == Drum::Crash ? 4500 : 7000, 0.9, kSampleRate);
            Biquad low = Biquad::make(Shape::LowPass, 10000, 0.707, kSampleRate);
            for (long i = 0; i < lengthFor(rate); ++i) {
                const double t = static_cast<double>(i) / kSampleRate;
                const double n = low.run(band.run(noise.next()));
                pcm.add(start + i, static_cast<float>(1.6 * n * std::exp(-t * rate) * gain * velocity));
            }
            break;
        }
        case Drum::Tom: {
            Biquad low = Biquad::make(Shape::LowPass, 1200, 0.707, kSampleRate);
            const double rate = 9.0;
            for (long i = 0; i < lengthFor(rate); ++i) {
                const double t = static_cast<double>(i) / kSampleRate;
                phase += (100.0 + 70.0 * std::exp(-t * 12.0)) / kSampleRate;
                const double v = std::sin(2 * M_PI * phase) + 0.3 * low.run(noise.next());
                pcm.add(start + i, static_cast<float>(v * std::exp(-t * rate) * 0.45 * velocity));
            }
            break;
        }
    }
}

}  // namespace Synth
