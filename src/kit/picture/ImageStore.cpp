/*
 * allocate hands out a slot and tags the handle with the slot's generation, slotOf maps a handle
 * back to a live slot, and remove retires a handle, freeing a whole image's pixels and slot
 * through release once no handle holds them.
 */
#include "kit/picture/ImageStore.h"

#include <algorithm>

namespace kit {

int ImageStore::allocate() {
    int index;
    if (freeHead_ >= 0) {
        index = freeHead_;
        freeHead_ = slots_[index].nextFree;
    } else {
        // Index 1048576 would not fit in kIndexBits, so at 2^20 slots no more are made.
        if (slots_.size() > kIndexMask) {
            return -1;
        }
        index = static_cast<int>(slots_.size());
        slots_.emplace_back();
    }
    Slot& slot = slots_[index];
    slot.used = true;
    slot.nextFree = -1;
    slot.owner = index;
    slot.holders = 0;
    ++live_;
    // The generation is masked to 11 bits so the handle stays below 2^31 and never negative:
    // generation 3, index 5 gives (3 << 20) | 5 = 3145733.
    return static_cast<int>(((slot.generation & kGenerationMask) << kIndexBits) |
                            static_cast<std::uint32_t>(index));
}

int ImageStore::slotOf(int handle) const {
    if (handle < 0) {
        return -1;
    }
    std::uint32_t value = static_cast<std::uint32_t>(handle);
    std::uint32_t index = value & kIndexMask;
    if (index >= slots_.size()) {
        return -1;
    }
    const Slot& slot = slots_[index];
    if (!slot.used || (slot.generation & kGenerationMask) != (value >> kIndexBits)) {
        return -1;
    }
    return static_cast<int>(index);
}

int ImageStore::add(std::unique_ptr<const Surface> pixels, std::uint32_t colourKey) {
    if (!pixels) {
        return -1;
    }
    int handle = allocate();
    if (handle < 0) {
        return -1;
    }
    Slot& slot = slots_[handle & kIndexMask];
    // lastSource_ is incremented first, so sources start at 1 and never clash with 0.
    slot.view = ImageView{pixels.get(), 0, 0, pixels->width(), pixels->height(), colourKey, ++lastSource_};
    slot.pixels = std::move(pixels);
    slot.holders = 1;
    return handle;
}

int ImageStore::cut(int x, int y, int w, int h, int image) {
    int source = slotOf(image);
    if (source < 0) {
        return -1;
    }
    int handle = allocate();
    if (handle < 0) {
        return -1;
    }
    // allocate() may grow the vector: look the source up again afterwards.
    const Slot& from = slots_[source];
    Slot& slot = slots_[handle & kIndexMask];
    const ImageView& base = from.view;
    // The rectangle is taken within the source view and cut at its edges.
    long left = std::max<long>(x, 0);
    long top = std::max<long>(y, 0);
    long right = std::min<long>(static_cast<long>(x) + std::max(w, 0), base.width);
    long bottom = std::min<long>(static_cast<long>(y) + std::max(h, 0), base.height);
    ImageView view = base;
    // The offsets are also limited to the source's size, so a rectangle wholly outside gives an
    // empty view at its edge: in a 16-wide view, x = 20, w = 5 gives left 20, right 16, width 0,
    // offset 16.
    view.x = base.x + static_cast<int>(std::min<long>(left, base.width));
    view.y = base.y + static_cast<int>(std::min<long>(top, base.height));
    view.width = static_cast<int>(std::max<long>(right - left, 0));
    view.height = static_cast<int>(std::max<long>(bottom - top, 0));
    // A cut of a cut takes its source's owner, so holders are always counted on the whole image's
    // slot.
    slot.owner = from.owner;
    slots_[from.owner].holders += 1;
    slot.view = view;
    return handle;
}

void ImageStore::pushFree(int index) {
    slots_[index].nextFree = freeHead_;
    freeHead_ = index;
}

void ImageStore::release(int owner) {
    Slot& slot = slots_[owner];
    // A whole image removed while cuts still hold it stays off the free list, pixels kept, until
    // the last of them goes.
    if (--slot.holders == 0) {
        slot.pixels.reset();
        pushFree(owner);
    }
}

void ImageStore::remove(int handle) {
    int index = slotOf(handle);
    if (index < 0) {
        return;
    }
    Slot& slot = slots_[index];
    int owner = slot.owner;
    slot.used = false;
    slot.view = ImageView{};
    slot.owner = -1;
    slot.generation = (slot.generation + 1) & kGenerationMask;
    --live_;
    // A cut's slot is free at once; a whole image's slot when its last user
    // goes.
    if (owner != index) {
        pushFree(index);
    }
    release(owner);
}

const ImageView* ImageStore::find(int handle) const {
    int index = slotOf(handle);
    return index < 0 ? nullptr : &slots_[index].view;
}

// lastSource_ is kept, so source numbers stay unique across clears.
void ImageStore::clear() {
    slots_.clear();
    freeHead_ = -1;
    live_ = 0;
}

}  // namespace kit
