// The nearest-sample walk of a stretched draw: for destination pixels d =
// first, first + 1, ... of an output extent pixels long, the source pixel
// under the centre of d, (2d + 1) * size / (2 * extent), stepped along with
// the quotient and remainder carried, so there is no division per pixel.
#pragma once

namespace kit {

class NearestSample {
public:
    // first >= 0, size >= 0, extent > 0.
    NearestSample(long first, long size, long extent) : denominator_(2 * extent) {
        long numerator = (2 * first + 1) * size;
        quotient_ = numerator / denominator_;
        remainder_ = numerator % denominator_;
        stepQuotient_ = (2 * size) / denominator_;
        stepRemainder_ = (2 * size) % denominator_;
    }
    long index() const { return quotient_; }
    void next() {
        quotient_ += stepQuotient_;
        remainder_ += stepRemainder_;
        if (remainder_ >= denominator_) {
            remainder_ -= denominator_;
            ++quotient_;
        }
    }

private:
    long denominator_;
    long quotient_;
    long remainder_;
    long stepQuotient_;
    long stepRemainder_;
};

}  // namespace kit
