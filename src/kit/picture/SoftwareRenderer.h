// Draws image views onto the back buffer: plain and stretched (nearest
// sample), with the colour key, and with no blending, alpha blending
// (src * p / 255 + dst * (1 - p / 255)) or additive blending (dst + src * p /
// 255, saturating at 255 per channel). Everything is clipped to the screen.
#pragma once

#include <cstdint>
#include <vector>

#include "kit/base/PixelBlock.h"
#include "kit/base/Surface.h"
#include "kit/picture/ImageStore.h"
#include "kit/picture/ScaledCache.h"

namespace kit {

enum class BlendMode { None = 0, Alpha = 1, Add = 2 };

class SoftwareRenderer {
public:
    // Makes the back buffer width x height, black, and resets the blend.
    void resize(int width, int height);
    // Modes 1 and 2 blend; any other mode draws without blending. The
    // parameter is limited to 0..255.
    void setBlend(int mode, int parameter);
    BlendMode blend() const { return blend_; }
    int blendParameter() const { return parameter_; }
    // The view's pixels with their top-left corner at (x, y). transparent:
    // pixels equal to the view's colour key are left out.
    void draw(int x, int y, const ImageView& image, bool transparent);
    // The view scaled to fill the rectangle from corner (x1, y1) to corner
    // (x2, y2), that is x2 - x1 by y2 - y1 pixels; nothing when either size
    // is 0 or less.
    void drawStretched(int x1, int y1, int x2, int y2, const ImageView& image, bool transparent);
    void clear();
    // Drops the scaled copies kept for stretched draws (their images are
    // about to go).
    void dropScaledCopies() { scaled_.clear(); }

    const Surface& screen() const { return screen_; }
    Surface& screen() { return screen_; }

private:
    // The block's pixels in the current blend.
    void drawBlock(const PixelBlock& block) const;

    Surface screen_;
    BlendMode blend_ = BlendMode::None;
    int parameter_ = 255;
    // The stretched walk's source columns and one gathered row.
    std::vector<int> columns_;
    std::vector<std::uint32_t> gathered_;
    ScaledCache scaled_;
};

}  // namespace kit
