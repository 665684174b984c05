// Measures of one mono sound, as a listener's meter reads them: loudness
// after the ITU-R BS.1770 K-weighting (gated integrated, and the loudest and
// the 95th-percentile 100 ms windows), true peak from 4x oversampling, DC,
// the share of energy above 6 kHz and below 150 Hz, the loudest 100 ms of
// the energy above 14 kHz (a ping there is heard by young ears, however
// small its share), and the silence at the end. The generator levels its
// sounds with the same measures.
#pragma once

#include <cstdint>
#include <vector>

struct SoundFigures {
    double integratedLufs = 0;  // gated; kSilentLufs for silence
    double loudest100ms = 0;    // LUFS of the loudest 100 ms window
    double loud95 = 0;          // LUFS at the 95th percentile of the 100 ms windows
    double truePeakDb = 0;      // dB relative to full scale
    double dc = 0;              // mean, full scale = 1
    double shareAbove6k = 0;    // of the energy, 0..1
    double shareBelow150 = 0;   // of the energy, 0..1
    double highBand100ms = 0;   // dBFS (RMS) of the loudest 100 ms above 14 kHz
    double tailSeconds = 0;     // after the last sample above -60 dBFS
};

namespace SoundMeter {

constexpr double kSilentLufs = -99.0;

std::vector<float> fromPcm16(const std::vector<std::int16_t>& samples);
double integratedLufs(const std::vector<float>& x, int rate);
double loudest100ms(const std::vector<float>& x, int rate);
// The largest magnitude between samples, from 4x oversampling.
double truePeak(const std::vector<float>& x);
// Magnitudes of the bins 0..n/2 of one block (n a power of two) under a
// four-term Blackman-Harris window, whose side lobes lie 92 dB down.
std::vector<double> magnitudes(const std::vector<double>& block);
// The RMS level of what lies above `fromHz` in the loudest 100 ms window,
// in dB under full scale (a full-scale sine reads -3); kSilentLufs for
// silence.
double loudestHighBand100ms(const std::vector<float>& x, int rate, double fromHz = 14000.0);
SoundFigures measure(const std::vector<float>& x, int rate);

}  // namespace SoundMeter
