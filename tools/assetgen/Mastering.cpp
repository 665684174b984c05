#include "Mastering.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "SoundMeter.h"

namespace Mastering {

double loudness(const std::vector<float>& x, Level::Measure measure) {
    return measure == Level::Measure::Integrated ? SoundMeter::integratedLufs(x, kSampleRate)
                                                 : SoundMeter::loudest100ms(x, kSampleRate);
}

namespace {

// The limiter's look-ahead, and its release time constants: slow for music,
// so the gain does not pump; quick for effects, which are levelled by their
// loudest moment and are mostly attack.
constexpr std::size_t kLookAhead = 64;
constexpr double kMusicRelease = 0.06;
constexpr double kEffectRelease = 0.008;
// A looped sound is worked on with this much of its end before its start
// and of its start after its end, so that every filter starts in the state
// the loop's end leaves it in (many times the filters' time constants).
constexpr std::size_t kWrapMargin = kSampleRate / 2;
// How many times the limiter runs, levelled again after each run but the last.
constexpr int kPasses = 6;

std::vector<double> padded(const std::vector<float>& x, bool looped) {
    const std::size_t n = x.size();
    const std::size_t m = looped ? std::min(kWrapMargin, n) : 0;
    std::vector<double> p;
    p.reserve(n + 2 * m);
    p.insert(p.end(), x.end() - static_cast<long>(m), x.end());
    p.insert(p.end(), x.begin(), x.end());
    p.insert(p.end(), x.begin(), x.begin() + static_cast<long>(m));
    return p;
}

// A first-order high-pass at 20 Hz takes out any DC.
void removeDc(std::vector<double>& x) {
    const double r = std::exp(-2.0 * M_PI * 20.0 / kSampleRate);
    double lastIn = 0.0, lastOut = 0.0;
    for (double& v : x) {
        lastOut = v - lastIn + r * lastOut;
        lastIn = v;
        v = lastOut;
    }
}

// A look-ahead peak limiter. The gain of each sample is lowered ahead of
// every peak over the ceiling: the least gain any sample within the
// look-ahead needs, let back up slowly, then averaged over the look-ahead so
// that it moves without steps. Each sample's gain averages only values no
// larger than its own need, so no sample passes the ceiling.
class Limiter {
public:
    explicit Limiter(double releaseSeconds) : rise_(1.0 - std::exp(-1.0 / (releaseSeconds * kSampleRate))) {}

    // `out` gets x * gain, limited, from sample `from` on, `count` samples.
    void run(const std::vector<double>& x, double gain, double ceiling, std::size_t from, std::size_t count,
             std::vector<float>& out) {
        const std::size_t n = x.size();
        least_.resize(n);
        // Least need over [k, k + kLookAhead), from a deque of rising minima.
        window_.clear();
        auto need = [&](std::size_t i) {
            const double v = std::fabs(x[i] * gain);
            return v > ceiling ? ceiling / v : 1.0;
        };
        for (std::size_t k = n; k-- > 0;) {
            const double here = need(k);
            while (!window_.empty() && window_.back().second >= here) {
                window_.pop_back();
            }
            window_.push_back({k, here});
            while (window_.front().first >= k + kLookAhead) {
                window_.pop_front();
            }
            least_[k] = window_.front().second;
        }
        double held = 1.0;
        for (double& g : least_) {
            held = std::min(g, held + (1.0 - held) * rise_);
            g = held;
        }
        out.resize(count);
        double sum = 0.0;
        for (std::size_t i = 0; i < from + count; ++i) {
            sum += least_[i];
            if (i >= kLookAhead) {
                sum -= least_[i - kLookAhead];
            }
            if (i >= from) {
                // Before a whole look-ahead has passed, the missing values are
                // taken as the first one, which is no larger than any need in it.
                const double missing = static_cast<double>(kLookAhead - std::min(i + 1, kLookAhead));
                out[i - from] = static_cast<float>(x[i] * gain * (sum + missing * least_[0]) / kLookAhead);
            }
        }
    }

private:
    double rise_;
    std::vector<double> least_;
    std::deque<std::pair<std::size_t, double>> window_;
};

// A once-through sound ends 50 ms after it falls under -60 dBFS, faded out.
void trimTail(std::vector<float>& x) {
    std::size_t last = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        if (std::fabs(x[i]) > 0.001) {
            last = i;
        }
    }
    const std::size_t fade = kSampleRate / 20;
    const std::size_t end = std::min(x.size(), last + fade);
    x.resize(end);
    for (std::size_t i = last; i < end; ++i) {
        x[i] *= static_cast<float>(0.5 + 0.5 * std::cos(M_PI * static_cast<double>(i - last) / fade));
    }
}

// The levelled, limited and trimmed samples, before they are rounded.
std::vector<float> process(const Pcm& pcm, const Level& level) {
    const bool looped = pcm.wrap;
    const std::size_t n = pcm.size();
    std::vector<double> source = padded(pcm.samples, looped);
    removeDc(source);
    const std::size_t from = (source.size() - n) / 2;
    std::vector<float> out(source.begin() + static_cast<long>(from),
                           source.begin() + static_cast<long>(from + n));
    double gain = 1.0, ceiling = level.ceiling;
    const double first = loudness(out, level.measure);
    if (first > SoundMeter::kSilentLufs) {
        gain = std::pow(10.0, (level.lufs - first) / 20.0);
    }
    // Limiting takes a little loudness off: level again, a few times over.
    Limiter limiter(level.measure == Level::Measure::Integrated ? kMusicRelease : kEffectRelease);
    double peak = 0.0;
    for (int pass = 0;; ++pass) {
        limiter.run(source, gain, ceiling, from, n, out);
        peak = SoundMeter::truePeak(out);
        if (pass == kPasses - 1) {
            break;
        }
        if (peak > level.ceiling) {
            ceiling *= level.ceiling / peak;
        }
        const double got = loudness(out, level.measure);
        if (got > SoundMeter::kSilentLufs) {
            gain *= std::pow(10.0, (level.lufs - got) / 20.0);
        }
    }
    // Between samples the last pass may still pass the ceiling a little.
    if (peak > level.ceiling) {
        for (float& v : out) {
            v *= static_cast<float>(level.ceiling / peak);
        }
    }
    if (looped) {
        // Limiting a lopsided wave (a narrow pulse) leaves a little DC; a
        // constant taken off the whole loop leaves its join as it was.
        double mean = 0.0;
        for (float v : out) {
            mean += v;
        }
        mean /= static_cast<double>(std::max<std::size_t>(n, 1));
        for (float& v : out) {
            v -= static_cast<float>(mean);
        }
    } else {
        trimTail(out);
    }
    return out;
}

}  // namespace

std::vector<std::int16_t> finish(const Pcm& pcm, const Level& level) {
    const std::vector<float> x = process(pcm, level);
    std::vector<std::int16_t> out(x.size());
    for (std::size_t i = 0; i < x.size(); ++i) {
        out[i] = static_cast<std::int16_t>(std::lround(std::clamp(x[i] * 32767.0, -32767.0, 32767.0)));
    }
    return out;
}

}  // namespace Mastering
