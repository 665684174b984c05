#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "kit/base/PixelBlock.h"

namespace {

// Random source and screen pixels, all 32 bits random (the top byte too, so
// a vector block that let it leak into a blended pixel would show), key
// pixels scattered in, every width from 0 to 13 (each tail of a four-pixel
// step), a few rows with pitches wider than the block, and the blend
// strengths at and next to their ends.
TEST(PixelBlock, VectorBlocksGiveThePortablePixels) {
    std::mt19937 rng(99);
    auto pick = [&](std::uint32_t lo, std::uint32_t hi) {
        return std::uniform_int_distribution<std::uint32_t>(lo, hi)(rng);
    };
    const std::uint32_t strengths[] = {0, 1, 2, 127, 128, 253, 254, 255};
    for (int round = 0; round < 3000; ++round) {
        const int width = static_cast<int>(pick(0, 13));
        const int height = static_cast<int>(pick(1, 4));
        const int dstPitch = width + static_cast<int>(pick(0, 3));
        const int srcPitch = width + static_cast<int>(pick(0, 3));
        const std::uint32_t key = pick(0, 3) == 0 ? 0u : pick(0, 0xFFFFFFFFu);
        std::vector<std::uint32_t> src(static_cast<std::size_t>(srcPitch * height) + 1);
        std::vector<std::uint32_t> screen(static_cast<std::size_t>(dstPitch * height) + 1);
        for (std::uint32_t& s : src) {
            s = pick(0, 2) == 0 ? key : pick(0, 0xFFFFFFFFu);
        }
        for (std::uint32_t& d : screen) {
            d = pick(0, 0xFFFFFFFFu);
        }
        const int blend = static_cast<int>(pick(0, 2));
        const std::uint32_t p = pick(0, 1) ? strengths[pick(0, 7)] : pick(0, 255);
        const bool keyed = pick(0, 1) == 1;

        std::vector<std::uint32_t> expected = screen;
        auto run = [&](std::vector<std::uint32_t>& target, bool vector) {
            kit::PixelBlock b;
            b.dst = target.data();
            b.dstPitch = dstPitch;
            b.src = src.data();
            b.srcPitch = srcPitch;
            b.width = width;
            b.height = height;
            b.keyed = keyed;
            b.key = key;
            if (blend == 0) {
                vector ? kit::fast::copyBlock(b) : kit::portable::copyBlock(b);
            } else if (blend == 1) {
                vector ? kit::fast::alphaBlock(b, p) : kit::portable::alphaBlock(b, p);
            } else {
                vector ? kit::fast::addBlock(b, p) : kit::portable::addBlock(b, p);
            }
        };
        run(expected, false);
        run(screen, true);
        ASSERT_EQ(screen, expected) << "round " << round << " blend " << blend << " p " << p << " keyed "
                                    << keyed << " width " << width << " height " << height;
    }
}

// The portable blocks against the blend rules written with real divisions,
// for every source and screen channel value at a few strengths.
TEST(PixelBlock, PortableBlocksFollowTheBlendRules) {
    for (std::uint32_t p : {1u, 100u, 254u}) {
        std::vector<std::uint32_t> src;
        std::vector<std::uint32_t> alpha;
        std::vector<std::uint32_t> add;
        for (std::uint32_t s = 0; s < 256; ++s) {
            for (std::uint32_t d = 0; d < 256; ++d) {
                src.push_back(s << 16 | d << 8 | s);
                alpha.push_back(d << 16 | s << 8 | d);
            }
        }
        add = alpha;
        const std::vector<std::uint32_t> before = alpha;
        kit::PixelBlock b;
        b.src = src.data();
        b.width = static_cast<int>(src.size());
        b.height = 1;
        b.dst = alpha.data();
        kit::portable::alphaBlock(b, p);
        b.dst = add.data();
        kit::portable::addBlock(b, p);
        for (std::size_t i = 0; i < src.size(); ++i) {
            for (int shift : {16, 8, 0}) {
                std::uint32_t s = (src[i] >> shift) & 0xFF;
                std::uint32_t d = (before[i] >> shift) & 0xFF;
                ASSERT_EQ((alpha[i] >> shift) & 0xFF, (s * p + d * (255 - p) + 127) / 255) << s << " " << d;
                ASSERT_EQ((add[i] >> shift) & 0xFF, std::min<std::uint32_t>(d + (s * p + 127) / 255, 255))
                    << s << " " << d;
            }
        }
    }
}

}  // namespace
