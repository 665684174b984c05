#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>

#include "kit/picture/ImageStore.h"
#include "kit/picture/ScaledCache.h"
#include "kit/picture/SoftwareRenderer.h"

namespace {

// One channel blend, written out with real divisions.
std::uint32_t blendPixel(int mode, int p, std::uint32_t s, std::uint32_t d) {
    std::uint32_t out = 0;
    for (int shift = 16; shift >= 0; shift -= 8) {
        std::uint32_t sc = (s >> shift) & 0xFF;
        std::uint32_t dc = (d >> shift) & 0xFF;
        std::uint32_t c = sc;
        if (mode == 1) {
            c = (sc * p + dc * (255 - p) + 127) / 255;
        } else if (mode == 2) {
            c = std::min<std::uint32_t>(dc + (sc * p + 127) / 255, 255);
        }
        out |= c << shift;
    }
    return out;
}

// The stretched draw done the slow, obvious way: every screen pixel inside
// the rectangle takes the source pixel under its centre.
void referenceStretch(kit::Surface& screen, int mode, int p, int x1, int y1, int x2, int y2,
                      const kit::ImageView& v, bool transparent) {
    long w = static_cast<long>(x2) - x1;
    long h = static_cast<long>(y2) - y1;
    if (w <= 0 || h <= 0 || ((mode == 1 || mode == 2) && p == 0)) {
        return;
    }
    for (long y = std::max(y1, 0); y < std::min<long>(y2, screen.height()); ++y) {
        for (long x = std::max(x1, 0); x < std::min<long>(x2, screen.width()); ++x) {
            long sx = ((2 * (x - x1) + 1) * v.width) / (2 * w);
            long sy = ((2 * (y - y1) + 1) * v.height) / (2 * h);
            std::uint32_t s = v.surface->at(v.x + static_cast<int>(sx), v.y + static_cast<int>(sy));
            if (transparent && s == v.colourKey) {
                continue;
            }
            std::uint32_t& d = screen.row(static_cast<int>(y))[x];
            d = (mode == 1 && p == 255) ? s : blendPixel(mode == 1 || mode == 2 ? mode : 0, p, s, d);
        }
    }
}

// Plain and stretched draws, keyed or not, from whole images and cuts, over
// random rectangles, scales, blends and clipping. One renderer draws every
// round, so stretched draws come from scaled copies it made in earlier
// rounds as well as new ones; some outputs are too large to be kept and are
// drawn directly.
TEST(SoftwareRenderer, DrawsMatchTheNearestSampleReference) {
    std::mt19937 rng(1234);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    constexpr std::uint32_t kKey = 0x00FF00FFu;
    auto pixels = std::make_unique<kit::Surface>(40, 30);
    for (int y = 0; y < pixels->height(); ++y) {
        // Rows with key-only ends of random lengths, some all key, and key
        // pixels scattered inside, as in the game's sprites.
        int first = pick(0, 45);
        int last = pick(first, 45);
        for (int x = 0; x < pixels->width(); ++x) {
            bool key = x < first || x >= last || pick(0, 5) == 0;
            pixels->row(y)[x] = key ? kKey : static_cast<std::uint32_t>(pick(0, 0xFFFFFF));
        }
    }
    kit::ImageStore store;
    int whole = store.add(std::move(pixels), kKey);
    kit::SoftwareRenderer renderer;
    renderer.resize(64, 48);
    for (int round = 0; round < 2000; ++round) {
        int cut = store.cut(pick(0, 20), pick(0, 15), pick(1, 40), pick(1, 30), whole);
        kit::ImageView view = *store.find(pick(0, 3) == 0 ? whole : cut);
        int mode = pick(0, 3);
        int p = pick(0, 4) == 0 ? (pick(0, 1) ? 0 : 255) : pick(0, 255);
        int x1 = pick(-30, 60);
        int y1 = pick(-30, 50);
        bool plain = pick(0, 2) == 0;
        bool huge = pick(0, 9) == 0;
        int x2 = plain ? x1 + view.width : x1 + (huge ? pick(257, 400) : pick(-2, 90));
        int y2 = plain ? y1 + view.height : y1 + (huge ? pick(257, 400) : pick(-2, 70));
        bool transparent = pick(0, 1) == 1;

        kit::Surface expected(64, 48);
        for (std::size_t i = 0; i < expected.pixels().size(); ++i) {
            expected.pixels()[i] = static_cast<std::uint32_t>(pick(0, 0xFFFFFF));
        }
        renderer.screen().pixels() = expected.pixels();
        renderer.setBlend(mode, p);
        if (plain) {
            renderer.draw(x1, y1, view, transparent);
        } else {
            renderer.drawStretched(x1, y1, x2, y2, view, transparent);
        }
        referenceStretch(expected, mode, p, x1, y1, x2, y2, view, transparent);
        ASSERT_EQ(renderer.screen().pixels(), expected.pixels())
            << "round " << round << " mode " << mode << " p " << p << " rect " << x1 << "," << y1 << " " << x2
            << "," << y2 << " view " << view.x << "," << view.y << " " << view.width << "x" << view.height;
    }
}

// The kept scaled copies belong to an image, not to where its pixels
// happen to live: an image released and another loaded in its place (same
// size, maybe the same memory) is drawn with its own pixels.
TEST(SoftwareRenderer, ScaledCopiesNeverOutliveTheirImage) {
    kit::ImageStore store;
    kit::SoftwareRenderer renderer;
    renderer.resize(32, 32);
    for (std::uint32_t colour = 1; colour <= 20; ++colour) {
        auto pixels = std::make_unique<kit::Surface>(8, 8);
        pixels->fill(colour);
        int image = store.add(std::move(pixels), 0);
        int cut = store.cut(0, 0, 8, 8, image);
        renderer.drawStretched(3, 3, 9, 9, *store.find(cut), false);
        ASSERT_EQ(renderer.screen().at(3, 3), colour);
        ASSERT_EQ(renderer.screen().at(8, 8), colour);
        store.remove(cut);
        store.remove(image);
    }
}

// Scaled copies take memory only up to their budget, however many different
// outputs are drawn, and stay right when the budget forces them out.
TEST(SoftwareRenderer, ScaledCopiesStayWithinTheirBudget) {
    kit::ImageStore store;
    auto pixels = std::make_unique<kit::Surface>(16, 16);
    for (int i = 0; i < 256; ++i) {
        pixels->pixels()[static_cast<std::size_t>(i)] = static_cast<std::uint32_t>(i + 1);
    }
    const kit::Surface& source = *pixels;
    int image = store.add(std::move(pixels), 0);
    kit::ScaledCache cache;
    std::size_t most = 0;
    for (int w = 1; w <= 256; ++w) {
        for (int h : {w, 256}) {
            const kit::Surface* copy = cache.scaled(*store.find(image), w, h);
            ASSERT_NE(copy, nullptr);
            most = std::max(most, cache.keptPixels());
            // The copy's last pixel: the source pixel under its centre.
            int sx = (2 * (w - 1) + 1) * 16 / (2 * w);
            int sy = (2 * (h - 1) + 1) * 16 / (2 * h);
            ASSERT_EQ(copy->at(w - 1, h - 1), source.at(sx, sy)) << w << "x" << h;
        }
    }
    EXPECT_LE(most, kit::ScaledCache::kBudget);
    EXPECT_EQ(cache.scaled(*store.find(image), 257, 256), nullptr) << "too large to keep";
    kit::ImageView loose = *store.find(image);
    loose.source = 0;
    EXPECT_EQ(cache.scaled(loose, 8, 8), nullptr) << "not from a store";
}

}  // namespace
