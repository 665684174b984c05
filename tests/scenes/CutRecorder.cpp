/*
 * Maps the kit's image handles back to the application's slots in watch, then in collect turns
 * each recorded draw into a (slot, rectangle) key and ORs its blend bit in, so repeated cuts
 * merge.
 */
#include "CutRecorder.h"

#include "support/headless/Headless.h"

namespace {

// Alpha at full strength draws as the picture itself.
CutBlend blendOf(const kit::headless::CutCall& cut) {
    if (cut.blendMode == 2) {
        return CutBlend::Additive;
    }
    // Every mode other than 1 and 2 also counts as opaque.
    return cut.blendMode == 1 && cut.parameter < 255 ? CutBlend::Alpha : CutBlend::Opaque;
}

}  // namespace

void CutRecorder::watch(const Application& app) {
    slotOfHandle_.clear();
    for (int slot = 0; slot < kImageTableSize; ++slot) {
        if (imageFilePath(slot) != nullptr && app.images[slot] != -1) {
            slotOfHandle_[app.images[slot]] = slot;
        }
    }
    kit::headless::recordCuts(true);
}

void CutRecorder::collect() {
    for (const kit::headless::CutCall& cut : kit::headless::cutCalls()) {
        const auto found = slotOfHandle_.find(cut.image);
        const CutKey key{found == slotOfHandle_.end() ? -1 : found->second, Rect{cut.x, cut.y, cut.w, cut.h}};
        cuts_[key] |= static_cast<int>(blendOf(cut));
    }
}
