/*
 * Caches nearest-sample copies in a two-way set-associative table: scaled hashes the view and
 * output size to a set, returns a matching entry or fills the less recently used way through
 * sampleRows, and drops every entry when the pixel budget would be passed.
 */
#include "kit/picture/ScaledCache.h"

#include <algorithm>

#include "kit/picture/NearestSample.h"

namespace kit {

std::size_t ScaledCache::setOf(const Key& key) {
    // The fields folded into two words, mixed by two multiplications; the
    // top bits pick the set.
    auto u = [](int v) { return static_cast<std::uint64_t>(static_cast<std::uint32_t>(v)); };
    std::uint64_t a = key.source ^ (u(key.x) << 24) ^ (u(key.y) << 44);
    std::uint64_t b =
        u(key.width) ^ (u(key.height) << 16) ^ (u(key.outWidth) << 32) ^ (u(key.outHeight) << 48);
    std::uint64_t h = a * 0x9E3779B97F4A7C15ull ^ b * 0xC2B2AE3D27D4EB4Full;
    // The top 10 bits give a set in 0..1023.
    return static_cast<std::size_t>(h >> (64 - kSetBits));
}

const Surface* ScaledCache::scaled(const ImageView& view, long outWidth, long outHeight) {
    if (view.source == 0 || view.surface == nullptr || view.width <= 0 || view.height <= 0 || outWidth <= 0 ||
        outHeight <= 0 || outWidth > kLargestKept || outHeight > kLargestKept ||
        outWidth * outHeight > kLargestKept) {
        return nullptr;
    }
    const int width = static_cast<int>(outWidth);
    const int height = static_cast<int>(outHeight);
    if (entries_.empty()) {
        makeEntries();
    }
    const Key key{view.source, view.x, view.y, view.width, view.height, width, height};
    std::size_t set = setOf(key);
    Entry* ways = &entries_[set * kWays];
    for (std::size_t w = 0; w < kWays; ++w) {
        // Only a filled way, of width above 0, can match.
        if (ways[w].pixels.width() > 0 && ways[w].key == key) {
            lastUsed_[set] = static_cast<std::uint8_t>(w);
            return &ways[w].pixels;
        }
    }

    // The way not used last is replaced.
    std::size_t way = lastUsed_[set] == 0 ? 1 : 0;
    std::size_t size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    // The replaced pixels leave the count before their memory is released, so keptPixels_ stays
    // the sum of the entries.
    keptPixels_ -= ways[way].pixels.pixels().size();
    ways[way].pixels = Surface();
    if (keptPixels_ + size > kBudget) {
        clear();
        makeEntries();
        // clear replaced the vector, so the set's pointer is taken again.
        ways = &entries_[set * kWays];
    }
    Entry& entry = ways[way];
    entry.key = key;
    entry.pixels.resize(width, height);
    keptPixels_ += size;
    lastUsed_[set] = static_cast<std::uint8_t>(way);

    Surface& pixels = entry.pixels;
    // The whole output, from column and row 0, is written into the entry's rows.
    sampleRows(view, 0, width, width, 0, height, height, columns_, gathered_,
               [&](int r, const std::uint32_t* row) { std::copy(row, row + width, pixels.row(r)); });
    return &entry.pixels;
}

void ScaledCache::makeEntries() {
    entries_.resize(kSets * kWays);
    lastUsed_.assign(kSets, 0);
}

void ScaledCache::clear() {
    entries_ = std::vector<Entry>();
    lastUsed_ = std::vector<std::uint8_t>();
    keptPixels_ = 0;
}

}  // namespace kit
