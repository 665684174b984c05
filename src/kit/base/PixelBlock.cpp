/*
 * Each blend is written once as a per-pixel operation. portableBlock applies it row by row and
 * skips key pixels, while vectorBlock applies an SSE2 form four, two and then one pixel at a time
 * and puts the screen pixels under keys back afterwards. The fast names pick the vector forms
 * where SSE2 is compiled in and forward to the portable ones otherwise; both give the same pixels.
 */
#include "kit/base/PixelBlock.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kit {

namespace {

// (v + 127) / 255 without a division: the same result for every v in
// 0..65025, the range of one blended channel (all of them were compared).
constexpr std::uint32_t div255(std::uint32_t v) {
    // For example, v = 65025 becomes 65153, then (65153 + 254) >> 8 = 255, which matches (65025 +
    // 127) / 255 = 255.
    v += 128;
    return (v + (v >> 8)) >> 8;
}

std::uint32_t alphaPixel(std::uint32_t s, std::uint32_t d, std::uint32_t p) {
    // The weights p and 255 - p add up to 255, so each blended channel stays within 0..255 and
    // needs no clamp.
    std::uint32_t q = 255 - p;
    std::uint32_t r = div255(((s >> 16) & 0xFF) * p + ((d >> 16) & 0xFF) * q);
    std::uint32_t g = div255(((s >> 8) & 0xFF) * p + ((d >> 8) & 0xFF) * q);
    std::uint32_t b = div255((s & 0xFF) * p + (d & 0xFF) * q);
    return (r << 16) | (g << 8) | b;
}

std::uint32_t addPixel(std::uint32_t s, std::uint32_t d, std::uint32_t p) {
    // The scaled source can push a channel past 255 (for example 200 + 100 at p = 255), so each
    // channel is clamped below.
    std::uint32_t r = ((d >> 16) & 0xFF) + div255(((s >> 16) & 0xFF) * p);
    std::uint32_t g = ((d >> 8) & 0xFF) + div255(((s >> 8) & 0xFF) * p);
    std::uint32_t b = (d & 0xFF) + div255((s & 0xFF) * p);
    return (std::min(r, 255u) << 16) | (std::min(g, 255u) << 8) | std::min(b, 255u);
}

template <class Op>
void portableBlock(const PixelBlock& b, Op op) {
    for (int row = 0; row < b.height; ++row) {
        std::uint32_t* dst = b.dst + row * b.dstPitch;
        const std::uint32_t* src = b.src + row * b.srcPitch;
        for (int i = 0; i < b.width; ++i) {
            std::uint32_t s = src[i];
            // A key pixel leaves its screen pixel untouched; an unkeyed block writes every pixel.
            if (!b.keyed || s != b.key) {
                dst[i] = op(s, dst[i]);
            }
        }
    }
}

}  // namespace

namespace portable {

void copyBlock(const PixelBlock& b) {
    portableBlock(b, [](std::uint32_t s, std::uint32_t) { return s; });
}
void alphaBlock(const PixelBlock& b, std::uint32_t p) {
    portableBlock(b, [p](std::uint32_t s, std::uint32_t d) { return alphaPixel(s, d, p); });
}
void addBlock(const PixelBlock& b, std::uint32_t p) {
    portableBlock(b, [p](std::uint32_t s, std::uint32_t d) { return addPixel(s, d, p); });
}

}  // namespace portable

#if defined(__SSE2__)

namespace {

// One step: op on the pixels in the register, then (keyed) the screen
// pixels under key pixels are put back.
template <bool Keyed, class Op>
inline __m128i step(__m128i s, __m128i d, __m128i keys, const Op& op) {
    __m128i out = op(s, d);
    if (Keyed) {
        // Lanes whose source equals the key become all ones, which selects the old screen pixel
        // there and the blended one elsewhere.
        __m128i keep = _mm_cmpeq_epi32(s, keys);
        out = _mm_or_si128(_mm_and_si128(keep, d), _mm_andnot_si128(keep, out));
    }
    return out;
}

// Four pixels a step, then two and one with the same arithmetic on a partly
// used register.
template <bool Keyed, class Op>
void vectorBlock(const PixelBlock& b, const Op& op) {
    const __m128i keys = _mm_set1_epi32(static_cast<int>(b.key));
    const int width = b.width;
    for (int row = 0; row < b.height; ++row) {
        std::uint32_t* dst = b.dst + row * b.dstPitch;
        const std::uint32_t* src = b.src + row * b.srcPitch;
        int i = 0;
        // The loads and stores are unaligned, since the rows and pitches carry no alignment.
        for (; i + 4 <= width; i += 4) {
            __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
            __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), step<Keyed>(s, d, keys, op));
        }
        // Since width mod 4 is 0..3, at most one two-pixel step and one one-pixel step remain; the
        // register's unused lanes load as zero and are never stored.
        if (i + 2 <= width) {
            __m128i s = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(src + i));
            __m128i d = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(dst + i));
            _mm_storel_epi64(reinterpret_cast<__m128i*>(dst + i), step<Keyed>(s, d, keys, op));
            i += 2;
        }
        if (i < width) {
            __m128i s = _mm_cvtsi32_si128(static_cast<int>(src[i]));
            __m128i d = _mm_cvtsi32_si128(static_cast<int>(dst[i]));
            dst[i] = static_cast<std::uint32_t>(_mm_cvtsi128_si32(step<Keyed>(s, d, keys, op)));
        }
    }
}

template <class Op>
void vectorBlock(const PixelBlock& b, const Op& op) {
    if (b.keyed) {
        vectorBlock<true>(b, op);
    } else {
        vectorBlock<false>(b, op);
    }
}

// div255 on eight 16-bit channels; every intermediate stays below 65536.
inline __m128i div255x8(__m128i v) {
    // This is the same rounding as div255: the largest input, 65025 + 128, plus its high byte
    // (254) gives 65407, below 65536, so the 16-bit lanes never wrap.
    v = _mm_add_epi16(v, _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(v, _mm_srli_epi16(v, 8)), 8);
}

// Clears the top byte of each pixel, which the byte-wise arithmetic blends along with the colour
// channels.
inline __m128i lowThreeBytes() { return _mm_set1_epi32(0x00FFFFFF); }

struct CopyOp {
    __m128i operator()(__m128i s, __m128i) const { return s; }
};

struct AlphaOp {
    __m128i p;
    __m128i q;
    __m128i operator()(__m128i s, __m128i d) const {
        const __m128i zero = _mm_setzero_si128();
        // Bytes widen to 16-bit lanes two pixels at a time; s * p + d * (255 - p) is at most
        // 65025, so the low 16 bits of each product and sum hold it exactly.
        __m128i lo = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(s, zero), p),
                                   _mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), q));
        __m128i hi = _mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(s, zero), p),
                                   _mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), q));
        // The div255 results are at most 255, so packus, which saturates signed 16-bit lanes to
        // bytes, narrows them unchanged.
        return _mm_and_si128(_mm_packus_epi16(div255x8(lo), div255x8(hi)), lowThreeBytes());
    }
};

// (s * 255 + 127) / 255 is s: at full strength the add is a saturating add
// of the channels.
struct FullAddOp {
    __m128i operator()(__m128i s, __m128i d) const {
        return _mm_and_si128(_mm_adds_epu8(d, s), lowThreeBytes());
    }
};

struct AddOp {
    __m128i p;
    __m128i operator()(__m128i s, __m128i d) const {
        const __m128i zero = _mm_setzero_si128();
        __m128i lo = div255x8(_mm_mullo_epi16(_mm_unpacklo_epi8(s, zero), p));
        __m128i hi = div255x8(_mm_mullo_epi16(_mm_unpackhi_epi8(s, zero), p));
        // The unsigned saturating byte add is the min(d + ..., 255) of addPixel.
        return _mm_and_si128(_mm_adds_epu8(d, _mm_packus_epi16(lo, hi)), lowThreeBytes());
    }
};

}  // namespace

namespace fast {

void copyBlock(const PixelBlock& b) {
    // Without a key, each row is a plain copy; a width below zero copies nothing.
    if (!b.keyed) {
        for (int row = 0; row < b.height; ++row) {
            std::memcpy(b.dst + row * b.dstPitch, b.src + row * b.srcPitch,
                        sizeof(std::uint32_t) * static_cast<std::size_t>(std::max(b.width, 0)));
        }
        return;
    }
    vectorBlock<true>(b, CopyOp{});
}

void alphaBlock(const PixelBlock& b, std::uint32_t p) {
    // Each 16-bit lane holds p or 255 - p, the two weights of alphaPixel.
    vectorBlock(b,
                AlphaOp{_mm_set1_epi16(static_cast<short>(p)), _mm_set1_epi16(static_cast<short>(255 - p))});
}

void addBlock(const PixelBlock& b, std::uint32_t p) {
    // At full strength div255(s * 255) equals s, so the multiply is skipped; for s = 200, 51000 +
    // 128 = 51128, then (51128 + 199) >> 8 = 200.
    if (p == 255) {
        vectorBlock(b, FullAddOp{});
    } else {
        vectorBlock(b, AddOp{_mm_set1_epi16(static_cast<short>(p))});
    }
}

}  // namespace fast

#else

namespace fast {
// Without SSE2 these forward to the portable blocks, so callers can name fast everywhere.
void copyBlock(const PixelBlock& b) { portable::copyBlock(b); }
void alphaBlock(const PixelBlock& b, std::uint32_t p) { portable::alphaBlock(b, p); }
void addBlock(const PixelBlock& b, std::uint32_t p) { portable::addBlock(b, p); }
}  // namespace fast

#endif

}  // namespace kit
