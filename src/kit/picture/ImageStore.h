// Image handles: whole decoded images and cuts of them. A cut shares its
// image's pixels and colour key; pixels live as long as any handle that uses
// them. Handles are slots on a free list, so making and releasing one costs
// O(1) (the game cuts, draws and releases a sub-image for every sprite). A
// handle carries its slot's generation, so a released handle stays invalid
// after its slot is reused. A whole image's slot counts the handles that use
// its pixels (itself and its cuts) and is kept, pixels and all, until the
// last of them is released; a cut itself holds no reference.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "kit/base/Surface.h"

namespace kit {

// What a draw needs of a handle: a rectangle of a surface and its key.
struct ImageView {
    const Surface* surface = nullptr;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    std::uint32_t colourKey = 0;
    // The number of the whole image the pixels belong to, unique among the
    // images of one store for its lifetime (so a copy made from the pixels
    // can be recognised); 0 for a view not made by a store.
    std::uint64_t source = 0;
};

class ImageStore {
public:
    // A handle for a whole image with the given colour key (0x00RRGGBB);
    // the store keeps the pixels as long as a handle uses them.
    int add(std::unique_ptr<const Surface> pixels, std::uint32_t colourKey);
    // A handle for rectangle (x, y, w, h) of image, cut at the image's
    // edges; -1 when image is not a valid handle.
    int cut(int x, int y, int w, int h, int image);
    // Releases a handle; an invalid one does nothing.
    void remove(int handle);
    // The handle's view, or nullptr when it is not valid.
    const ImageView* find(int handle) const;
    // Releases every handle.
    void clear();
    std::size_t liveCount() const { return live_; }

private:
    struct Slot {
        // Whole images only.
        std::unique_ptr<const Surface> pixels;
        ImageView view;
        std::uint32_t generation = 0;
        int nextFree = -1;
        // The slot of the whole image whose pixels the handle uses.
        int owner = -1;
        // Whole images: live handles using the pixels.
        int holders = 0;
        // The handle is live.
        bool used = false;
    };
    static constexpr int kIndexBits = 20;
    static constexpr std::uint32_t kIndexMask = (1u << kIndexBits) - 1;
    static constexpr std::uint32_t kGenerationMask = (1u << (31 - kIndexBits)) - 1;

    int allocate();
    int slotOf(int handle) const;
    void pushFree(int index);
    // One handle fewer uses the whole image in slot owner's pixels.
    void release(int owner);

    std::vector<Slot> slots_;
    int freeHead_ = -1;
    std::uint64_t lastSource_ = 0;
    std::size_t live_ = 0;
};

}  // namespace kit
