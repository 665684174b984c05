// The nearest-sample walk of a stretched draw: for destination pixels d =
// first, first + 1, ... of an output extent pixels long, the source pixel
// under the centre of d, (2d + 1) * size / (2 * extent), stepped along with
// the quotient and remainder carried, so there is no division per pixel.
#pragma once

#include <cstdint>
#include <vector>

#include "kit/picture/ImageStore.h"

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

// The view stretched to an output of outWidth x outHeight: for the output
// columns [firstColumn, firstColumn + count) and rows [firstRow, firstRow +
// rows), calls row(r, pixels) with each row's count source pixels, r counted
// from firstRow. columns and gathered are scratch space.
template <class RowFn>
void sampleRows(const ImageView& view, long firstColumn, int count, long outWidth, long firstRow, int rows,
                long outHeight, std::vector<int>& columns, std::vector<std::uint32_t>& gathered, RowFn row) {
    columns.resize(static_cast<std::size_t>(count));
    gathered.resize(static_cast<std::size_t>(count));
    NearestSample column(firstColumn, view.width, outWidth);
    for (int i = 0; i < count; ++i) {
        columns[static_cast<std::size_t>(i)] = view.x + static_cast<int>(column.index());
        column.next();
    }
    NearestSample line(firstRow, view.height, outHeight);
    for (int r = 0; r < rows; ++r) {
        const std::uint32_t* src = view.surface->row(view.y + static_cast<int>(line.index()));
        line.next();
        for (int i = 0; i < count; ++i) {
            gathered[static_cast<std::size_t>(i)] = src[columns[static_cast<std::size_t>(i)]];
        }
        row(r, gathered.data());
    }
}

}  // namespace kit
