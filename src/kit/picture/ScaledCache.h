// Scaled copies of image rectangles, kept for stretched draws. The
// multi-player seats draw every sprite at a reduced size, thousands of draws
// a frame from a few hundred distinct rectangles; scaling each rectangle once
// and then drawing the copy pixel for pixel gives the same picture, since the
// source pixel a destination pixel takes depends only on its place in the
// output rectangle, not on where the rectangle lands or how it is clipped.
#pragma once

#include <cstdint>
#include <vector>

#include "kit/base/Surface.h"
#include "kit/picture/ImageStore.h"

namespace kit {

class ScaledCache {
public:
    // The pixels of view scaled to width x height by nearest sample, or
    // nullptr when they are not kept: the view does not come from an image
    // store (source 0) or the output is too large to be worth keeping.
    const Surface* scaled(const ImageView& view, long width, long height);
    // Drops every copy and its memory.
    void clear();
    std::size_t keptPixels() const { return keptPixels_; }

    // Outputs above this many pixels are drawn directly, never kept.
    static constexpr long kLargestKept = 256 * 256;
    // When keeping another copy would pass this many pixels (4 MB), every
    // copy is dropped first, so memory stays bounded whatever is drawn.
    static constexpr std::size_t kBudget = 1u << 20;

private:
    struct Key {
        std::uint64_t source = 0;
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        int outWidth = 0;
        int outHeight = 0;
        bool operator==(const Key& o) const {
            return source == o.source && x == o.x && y == o.y && width == o.width && height == o.height &&
                   outWidth == o.outWidth && outHeight == o.outHeight;
        }
    };
    struct Entry {
        Key key;
        Surface pixels;
    };
    // The key's hash picks a set of two entries; a new key replaces the one
    // of the two used less recently, so two rectangles drawn in turn that
    // share a set do not push each other out.
    static constexpr int kSetBits = 10;
    static constexpr std::size_t kSets = std::size_t{1} << kSetBits;
    static constexpr std::size_t kWays = 2;

    static std::size_t setOf(const Key& key);
    void makeEntries();

    // kSets * kWays entries, made at the first use.
    std::vector<Entry> entries_;
    // Per set: the way used last.
    std::vector<std::uint8_t> lastUsed_;
    // Scratch space for scaling.
    std::vector<int> columns_;
    std::vector<std::uint32_t> gathered_;
    std::size_t keptPixels_ = 0;
};

}  // namespace kit
