#include "CutRecorder.h"

namespace {

// The kit's blend modes 3 and 4 draw as 0, and alpha at full strength draws
// as the picture itself.
CutBlend blendOf(const DrawnCut& cut) {
    if (cut.blendMode == 2) {
        return CutBlend::Additive;
    }
    return cut.blendMode == 1 && cut.parameter < 255 ? CutBlend::Alpha : CutBlend::Opaque;
}

}  // namespace

void CutRecorder::watch(Application& app) {
    std::map<int, int> slotOfHandle;
    for (int slot = 0; slot < kImageTableSize; ++slot) {
        if (imageFilePath(slot) != nullptr && app.images[slot] != -1) {
            slotOfHandle[app.images[slot]] = slot;
        }
    }
    app.graphics.cutWatch = [this, slotOfHandle](const DrawnCut& cut) {
        const auto found = slotOfHandle.find(cut.image);
        const CutKey key{found == slotOfHandle.end() ? -1 : found->second, Rect{cut.x, cut.y, cut.w, cut.h}};
        cuts_[key] |= static_cast<int>(blendOf(cut));
    };
}
