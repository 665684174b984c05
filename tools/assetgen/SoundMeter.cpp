#include "SoundMeter.h"

#include <algorithm>
#include <cmath>
#include <complex>

#include "Biquad.h"

namespace SoundMeter {

namespace {

// The two pre-filters of BS.1770 for any sample rate, from their analogue
// prototypes (a +4 dB shelf above about 1.7 kHz, and a high-pass near 38 Hz).
Biquad shelf(int rate) {
    const double k = std::tan(M_PI * 1681.974450955533 / rate);
    const double q = 0.7071752369554196;
    const double vh = std::pow(10.0, 3.999843853973347 / 20.0);
    const double vb = std::pow(vh, 0.4996667741545416);
    const double a0 = 1.0 + k / q + k * k;
    Biquad f;
    f.b0 = (vh + vb * k / q + k * k) / a0;
    f.b1 = 2.0 * (k * k - vh) / a0;
    f.b2 = (vh - vb * k / q + k * k) / a0;
    f.a1 = 2.0 * (k * k - 1.0) / a0;
    f.a2 = (1.0 - k / q + k * k) / a0;
    return f;
}

Biquad highPass(int rate) {
    const double k = std::tan(M_PI * 38.13547087602444 / rate);
    const double q = 0.5003270373238773;
    const double a0 = 1.0 + k / q + k * k;
    Biquad f;
    f.b1 = -2.0;
    f.b2 = 1.0;
    f.a1 = 2.0 * (k * k - 1.0) / a0;
    f.a2 = (1.0 - k / q + k * k) / a0;
    return f;
}

double lufs(double meanSquare) {
    return meanSquare > 1e-12 ? -0.691 + 10.0 * std::log10(meanSquare) : kSilentLufs;
}

// The K-weighted signal (the shelf and high-pass pre-filters of BS.1770).
std::vector<double> kWeighted(const std::vector<float>& x, int rate) {
    Biquad a = shelf(rate), b = highPass(rate);
    std::vector<double> y(x.size());
    for (std::size_t i = 0; i < x.size(); ++i) {
        y[i] = b.run(a.run(x[i]));
    }
    return y;
}

// Running sums of the squared K-weighted signal: the energy of any stretch in O(1).
std::vector<double> energySums(const std::vector<float>& x, int rate) {
    const std::vector<double> k = kWeighted(x, rate);
    std::vector<double> sums(k.size() + 1, 0.0);
    for (std::size_t i = 0; i < k.size(); ++i) {
        sums[i + 1] = sums[i] + k[i] * k[i];
    }
    return sums;
}

// Mean squares of the whole windows of `length` samples every `hop` (one
// window, read as silence past the end, for a sound shorter than that).
std::vector<double> windowMeans(const std::vector<double>& sums, std::size_t length, std::size_t hop) {
    const std::size_t n = sums.size() - 1;
    const std::size_t count = n >= length ? (n - length) / hop + 1 : 1;
    std::vector<double> means(count);
    for (std::size_t w = 0; w < count; ++w) {
        const std::size_t at = w * hop;
        means[w] = (sums[std::min(at + length, n)] - sums[at]) / static_cast<double>(length);
    }
    return means;
}

// The gated integrated loudness, from the running energy sums.
double gatedLufs(const std::vector<double>& sums, int rate) {
    const std::vector<double> blocks =
        windowMeans(sums, static_cast<std::size_t>(rate * 0.4), static_cast<std::size_t>(rate * 0.1));
    auto gatedMean = [&](double gate) {
        double total = 0;
        int count = 0;
        for (double m : blocks) {
            if (lufs(m) > gate) {
                total += m;
                ++count;
            }
        }
        return count > 0 ? total / count : 0.0;
    };
    const double ungated = gatedMean(-70.0);
    return ungated > 0 ? lufs(gatedMean(lufs(ungated) - 10.0)) : kSilentLufs;
}

// Loudness of each window of `seconds`, stepped every 10 ms, from the running
// energy sums; windows of silence are left out.
std::vector<double> windowLufs(const std::vector<double>& sums, int rate, double seconds) {
    std::vector<double> out;
    for (double m :
         windowMeans(sums, static_cast<std::size_t>(rate * seconds), static_cast<std::size_t>(rate / 100))) {
        if (lufs(m) > -70.0) {
            out.push_back(lufs(m));
        }
    }
    return out;
}

void fft(std::vector<std::complex<double>>& a) {
    const std::size_t n = a.size();
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) {
            j ^= bit;
        }
        j ^= bit;
        if (i < j) {
            std::swap(a[i], a[j]);
        }
    }
    for (std::size_t len = 2; len <= n; len <<= 1) {
        const double angle = -2.0 * M_PI / static_cast<double>(len);
        const std::complex<double> step(std::cos(angle), std::sin(angle));
        for (std::size_t i = 0; i < n; i += len) {
            std::complex<double> w(1.0, 0.0);
            for (std::size_t j = 0; j < len / 2; ++j) {
                const std::complex<double> u = a[i + j];
                const std::complex<double> v = a[i + j + len / 2] * w;
                a[i + j] = u + v;
                a[i + j + len / 2] = u - v;
                w *= step;
            }
        }
    }
}

// The four-term Blackman-Harris window's weight at point i of n.
double blackmanHarris(std::size_t i, std::size_t n) {
    const double u = 2.0 * M_PI * static_cast<double>(i) / static_cast<double>(n);
    return 0.35875 - 0.48829 * std::cos(u) + 0.14128 * std::cos(2 * u) - 0.01168 * std::cos(3 * u);
}

}  // namespace

std::vector<float> fromPcm16(const std::vector<std::int16_t>& samples) {
    std::vector<float> x(samples.size());
    std::transform(samples.begin(), samples.end(), x.begin(), [](std::int16_t s) { return s / 32768.0f; });
    return x;
}

double integratedLufs(const std::vector<float>& x, int rate) { return gatedLufs(energySums(x, rate), rate); }

double loudest100ms(const std::vector<float>& x, int rate) {
    const std::vector<double> w = windowLufs(energySums(x, rate), rate, 0.1);
    return w.empty() ? kSilentLufs : *std::max_element(w.begin(), w.end());
}

double truePeak(const std::vector<float>& x) {
    constexpr int kSide = 16;
    constexpr int kPhases = 4;
    // Hann-windowed sinc taps for the three points between two samples.
    double taps[kPhases][2 * kSide];
    for (int p = 1; p < kPhases; ++p) {
        for (int k = -kSide + 1; k <= kSide; ++k) {
            const double t = static_cast<double>(p) / kPhases - k;
            const double sinc = std::sin(M_PI * t) / (M_PI * t);
            const double window = 0.5 + 0.5 * std::cos(M_PI * t / kSide);
            taps[p][k + kSide - 1] = sinc * window;
        }
    }
    const long n = static_cast<long>(x.size());
    double peak = 0.0;
    for (float v : x) {
        peak = std::max(peak, static_cast<double>(std::fabs(v)));
    }
    // Between samples a band-limited signal rises a few dB at most over its
    // neighbours, so only the stretches within 6 dB of the sample peak are
    // looked at between their samples.
    const float near = static_cast<float>(peak * 0.5);
    for (long i = 0; i < n; ++i) {
        if (std::fabs(x[static_cast<std::size_t>(i)]) < near &&
            (i + 1 >= n || std::fabs(x[static_cast<std::size_t>(i + 1)]) < near)) {
            continue;
        }
        for (int p = 1; p < kPhases; ++p) {
            double v = 0.0;
            for (int k = -kSide + 1; k <= kSide; ++k) {
                const long j = i + k;
                if (j >= 0 && j < n) {
                    v += x[static_cast<std::size_t>(j)] * taps[p][k + kSide - 1];
                }
            }
            peak = std::max(peak, std::fabs(v));
        }
    }
    return peak;
}

std::vector<double> magnitudes(const std::vector<double>& block) {
    const std::size_t n = block.size();
    std::vector<std::complex<double>> a(n);
    for (std::size_t i = 0; i < n; ++i) {
        a[i] = block[i] * blackmanHarris(i, n);
    }
    fft(a);
    std::vector<double> mag(n / 2 + 1);
    for (std::size_t i = 0; i < mag.size(); ++i) {
        mag[i] = std::abs(a[i]);
    }
    return mag;
}

double loudestHighBand100ms(const std::vector<float>& x, int rate, double fromHz) {
    // The band's mean square every 10 ms, from windowed blocks of 2048
    // samples centred there (the window's side lobes keep the loud low
    // notes out of the band), then averaged over ten of them: 100 ms.
    constexpr std::size_t kBlock = 2048;
    constexpr std::size_t kPerWindow = 10;
    const std::size_t hop = static_cast<std::size_t>(rate / 100);
    const std::size_t firstBin = static_cast<std::size_t>(std::ceil(fromHz * kBlock / rate));
    double windowSquares = 0.0;
    for (std::size_t i = 0; i < kBlock; ++i) {
        windowSquares += blackmanHarris(i, kBlock) * blackmanHarris(i, kBlock);
    }
    std::vector<double> band;
    for (std::size_t centre = 0; centre < x.size(); centre += hop) {
        std::vector<double> block(kBlock, 0.0);
        for (std::size_t i = 0; i < kBlock; ++i) {
            const std::size_t at = centre + i;
            if (at >= kBlock / 2 && at - kBlock / 2 < x.size()) {
                block[i] = x[at - kBlock / 2];
            }
        }
        const std::vector<double> mag = magnitudes(block);
        double energy = 0.0;
        for (std::size_t b = firstBin; b < mag.size(); ++b) {
            energy += mag[b] * mag[b];
        }
        // Parseval, with the bins below zero frequency mirroring these.
        band.push_back(2.0 * energy / (static_cast<double>(kBlock) * windowSquares));
    }
    double loudest = 0.0;
    for (std::size_t w = 0; w == 0 || w + kPerWindow <= band.size(); ++w) {
        double sum = 0.0;
        for (std::size_t k = w; k < std::min(w + kPerWindow, band.size()); ++k) {
            sum += band[k];
        }
        loudest = std::max(loudest, sum / kPerWindow);
    }
    return loudest > 1e-12 ? 10.0 * std::log10(loudest) : kSilentLufs;
}

SoundFigures measure(const std::vector<float>& x, int rate) {
    SoundFigures f;
    const std::vector<double> sums = energySums(x, rate);
    f.integratedLufs = gatedLufs(sums, rate);
    std::vector<double> windows = windowLufs(sums, rate, 0.1);
    if (!windows.empty()) {
        std::sort(windows.begin(), windows.end());
        f.loudest100ms = windows.back();
        f.loud95 = windows[windows.size() * 95 / 100];
    } else {
        f.loudest100ms = f.loud95 = kSilentLufs;
    }
    const double peak = truePeak(x);
    f.truePeakDb = peak > 0 ? 20.0 * std::log10(peak) : kSilentLufs;
    double sum = 0;
    long last = -1;
    for (std::size_t i = 0; i < x.size(); ++i) {
        sum += x[i];
        if (std::fabs(x[i]) > 0.001f) {
            last = static_cast<long>(i);
        }
    }
    f.dc = x.empty() ? 0.0 : sum / static_cast<double>(x.size());
    f.tailSeconds = static_cast<double>(static_cast<long>(x.size()) - 1 - last) / rate;
    // Energy by band, from blocks overlapping by half.
    constexpr std::size_t kBlock = 4096;
    double total = 0, high = 0, low = 0;
    for (std::size_t at = 0; at == 0 || at + kBlock / 2 < x.size(); at += kBlock / 2) {
        std::vector<double> block(kBlock, 0.0);
        for (std::size_t i = 0; i < kBlock && at + i < x.size(); ++i) {
            block[i] = x[at + i];
        }
        const std::vector<double> mag = magnitudes(block);
        for (std::size_t b = 0; b < mag.size(); ++b) {
            const double hz = static_cast<double>(b) * rate / kBlock;
            const double e = mag[b] * mag[b];
            total += e;
            high += hz >= 6000.0 ? e : 0.0;
            low += hz < 150.0 ? e : 0.0;
        }
    }
    f.shareAbove6k = total > 0 ? high / total : 0.0;
    f.shareBelow150 = total > 0 ? low / total : 0.0;
    f.highBand100ms = loudestHighBand100ms(x, rate);
    return f;
}

}  // namespace SoundMeter
