// A second-order filter section (direct form I) and the usual low-pass,
// high-pass and band-pass designs for it.
#pragma once

#include <algorithm>
#include <cmath>

struct Biquad {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

    double run(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }

    enum class Shape { LowPass, HighPass, BandPass };

    // A filter of the shape at `hz` with quality `q` (0.707: the flattest
    // pass band; band-pass: unity gain at its centre).
    static Biquad make(Shape shape, double hz, double q, double rate) {
        const double w = 2.0 * M_PI * std::min(hz, rate * 0.45) / rate;
        const double c = std::cos(w), alpha = std::sin(w) / (2.0 * q), a0 = 1.0 + alpha;
        Biquad f;
        switch (shape) {
            case Shape::LowPass:
                f.b0 = f.b2 = (1.0 - c) / 2.0 / a0;
                f.b1 = (1.0 - c) / a0;
                break;
            case Shape::HighPass:
                f.b0 = f.b2 = (1.0 + c) / 2.0 / a0;
                f.b1 = -(1.0 + c) / a0;
                break;
            case Shape::BandPass:
                f.b0 = alpha / a0;
                f.b1 = 0.0;
                f.b2 = -alpha / a0;
                break;
        }
        f.a1 = -2.0 * c / a0;
        f.a2 = (1.0 - alpha) / a0;
        return f;
    }
};
