/*
 * Composites images onto the screen surface. A draw clips its rectangle, withBlend picks one pixel
 * functor for the current blend, and runRow applies it row by row, leaving colour-key pixels alone
 * when transparent. A stretched draw first builds a column map with NearestSample and steps source
 * rows the same way. The blend set by setBlend lasts across draws until resize brings back a plain
 * copy.
 */
#include "kit/SoftwareRenderer.h"

#include <algorithm>

namespace kit {

namespace {

// Copy keeps the whole source word; the blends below rebuild only the three colour bytes and leave
// the top byte zero.
struct Copy {
    std::uint32_t operator()(std::uint32_t s, std::uint32_t) const { return s; }
};

// (v + 127) / 255 without a division: the same result for every v in
// 0..65025, the range of one blended channel (all of them were compared).
constexpr std::uint32_t div255(std::uint32_t v) {
    // Example: v = 255 * 255 = 65025 becomes 65153; 65153 >> 8 = 254; (65153 + 254) >> 8 = 255, as
    // (65025 + 127) / 255 gives.
    v += 128;
    return (v + (v >> 8)) >> 8;
}

struct AlphaBlend {
    std::uint32_t p;
    std::uint32_t operator()(std::uint32_t s, std::uint32_t d) const {
        // p weighs the source and q the destination. With p = 128, s = 255 and d = 0: 32640 goes
        // through div255 to 128.
        std::uint32_t q = 255 - p;
        std::uint32_t r = div255(((s >> 16) & 0xFF) * p + ((d >> 16) & 0xFF) * q);
        std::uint32_t g = div255(((s >> 8) & 0xFF) * p + ((d >> 8) & 0xFF) * q);
        std::uint32_t b = div255((s & 0xFF) * p + (d & 0xFF) * q);
        return (r << 16) | (g << 8) | b;
    }
};

struct AddBlend {
    std::uint32_t p;
    std::uint32_t operator()(std::uint32_t s, std::uint32_t d) const {
        std::uint32_t r = ((d >> 16) & 0xFF) + div255(((s >> 16) & 0xFF) * p);
        std::uint32_t g = ((d >> 8) & 0xFF) + div255(((s >> 8) & 0xFF) * p);
        std::uint32_t b = (d & 0xFF) + div255((s & 0xFF) * p);
        // Each channel is clamped on its own, so a sum past 255 never carries into its neighbour.
        return (std::min(r, 255u) << 16) | (std::min(g, 255u) << 8) | std::min(b, 255u);
    }
};

// The inner loops, one instance per blend and sampling, so the common case
// (plain copy with the key) stays a tight loop.
template <class Op>
void runRow(std::uint32_t* dst, const std::uint32_t* src, const int* columns, int count, std::uint32_t key,
            bool transparent, Op op) {
    // Without a column map the source row is contiguous; with one, src is the image row's start
    // and columns[i] picks the sample.
    if (columns == nullptr) {
        if (transparent) {
            for (int i = 0; i < count; ++i) {
                std::uint32_t s = src[i];
                dst[i] = s == key ? dst[i] : op(s, dst[i]);
            }
        } else {
            for (int i = 0; i < count; ++i) {
                dst[i] = op(src[i], dst[i]);
            }
        }
    } else {
        for (int i = 0; i < count; ++i) {
            std::uint32_t s = src[columns[i]];
            if (!transparent || s != key) {
                dst[i] = op(s, dst[i]);
            }
        }
    }
}

// (2d + 1) * size / (2 * extent) for d = first, first + 1, ...: the quotient
// and remainder are carried from one d to the next. first >= 0.
class NearestSample {
public:
    // Example: size 4, extent 2, first 0 gives denominator 4 and quotient 1, then steps of 2:
    // indices 1, 3. Size 2, extent 4 gives 0, 0, 1, 1.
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
        // Both remainders stay below the denominator, so one subtraction is enough per step.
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

}  // namespace

// Resizing also drops back to plain copy at full parameter.
void SoftwareRenderer::resize(int width, int height) {
    screen_.resize(width, height);
    blend_ = BlendMode::None;
    parameter_ = 255;
}

void SoftwareRenderer::setBlend(int mode, int parameter) {
    // Mode 1 is alpha, 2 is add, and any other value is no blend; the parameter is clamped to
    // 0..255.
    blend_ = mode == 1 ? BlendMode::Alpha : mode == 2 ? BlendMode::Add : BlendMode::None;
    parameter_ = std::clamp(parameter, 0, 255);
}

template <class Fn>
void SoftwareRenderer::withBlend(Fn&& rows) const {
    switch (blend_) {
        case BlendMode::None:
            rows(Copy{});
            break;
        case BlendMode::Alpha:
            // At 255 the alpha blend takes the source channels unchanged, so the plain copy loop
            // runs instead.
            if (parameter_ == 255) {
                rows(Copy{});
            } else {
                rows(AlphaBlend{static_cast<std::uint32_t>(parameter_)});
            }
            break;
        case BlendMode::Add:
            rows(AddBlend{static_cast<std::uint32_t>(parameter_)});
            break;
    }
}

void SoftwareRenderer::draw(int x, int y, const ImageView& image, bool transparent) {
    // With a blend and a parameter of 0, alpha keeps the destination and add adds nothing, so
    // there is nothing to draw.
    if (image.surface == nullptr || (blend_ != BlendMode::None && parameter_ == 0)) {
        return;
    }
    // Clip the picture's rectangle to the screen in 64-bit, so far-off
    // positions cannot overflow.
    long left = std::max<long>(x, 0);
    long top = std::max<long>(y, 0);
    // Example: x = -10, width 30 on a 20-wide screen gives left 0, right 20, count 20 and srcX =
    // image.x + 10.
    long right = std::min<long>(static_cast<long>(x) + image.width, screen_.width());
    long bottom = std::min<long>(static_cast<long>(y) + image.height, screen_.height());
    if (left >= right || top >= bottom) {
        return;
    }
    int count = static_cast<int>(right - left);
    int srcX = image.x + static_cast<int>(left - x);
    // The blend is chosen once per draw, so each row is a tight loop.
    withBlend([&](auto op) {
        for (long row = top; row < bottom; ++row) {
            // Rows clipped off above the screen are skipped by offsetting the source row by row -
            // y.
            int srcY = image.y + static_cast<int>(row - y);
            runRow(screen_.row(static_cast<int>(row)) + left, image.surface->row(srcY) + srcX, nullptr, count,
                   image.colourKey, transparent, op);
        }
    });
}

void SoftwareRenderer::drawStretched(int x1, int y1, int x2, int y2, const ImageView& image,
                                     bool transparent) {
    if (image.surface == nullptr || image.width <= 0 || image.height <= 0 ||
        (blend_ != BlendMode::None && parameter_ == 0)) {
        return;
    }
    // A zero-sized or reversed rectangle draws nothing; it is never mirrored.
    long width = static_cast<long>(x2) - x1;
    long height = static_cast<long>(y2) - y1;
    if (width <= 0 || height <= 0) {
        return;
    }
    long left = std::max<long>(x1, 0);
    long top = std::max<long>(y1, 0);
    long right = std::min<long>(x2, screen_.width());
    long bottom = std::min<long>(y2, screen_.height());
    if (left >= right || top >= bottom) {
        return;
    }
    // Nearest sample: destination pixel i takes the source pixel under its
    // centre, (2i + 1) * size / (2 * width), stepped along without a
    // division per pixel.
    int count = static_cast<int>(right - left);
    columns_.resize(static_cast<std::size_t>(count));
    // Starting at left - x1 skips the clipped-off columns while keeping the samples of the whole
    // stretch; columns_ is reused from draw to draw.
    NearestSample column(left - x1, image.width, width);
    for (int i = 0; i < count; ++i) {
        columns_[i] = static_cast<int>(column.index());
        column.next();
    }
    const int* columns = columns_.data();
    withBlend([&](auto op) {
        // Rows are sampled the same way, starting at the first visible row.
        NearestSample line(top - y1, image.height, height);
        for (long row = top; row < bottom; ++row) {
            // Column indices are relative to image.x, so the source row is passed already offset
            // by it.
            int srcY = image.y + static_cast<int>(line.index());
            line.next();
            runRow(screen_.row(static_cast<int>(row)) + left, image.surface->row(srcY) + image.x, columns,
                   count, image.colourKey, transparent, op);
        }
    });
}

// Only the pixels are cleared; the blend setting stays.
void SoftwareRenderer::clear() { screen_.fill(0u); }

}  // namespace kit
