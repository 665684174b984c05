/*
 * Every draw ends in drawBlock, which hands one PixelBlock, a clipped rectangle of source and
 * destination rows with their pitches and colour key, to the copy, alpha or add routine of the
 * current blend. drawStretched first asks the scaled cache for a kept copy and draws it like a
 * plain image; otherwise it samples each visible row and draws it as a one-row block.
 */
#include "kit/picture/SoftwareRenderer.h"

#include <algorithm>

#include "kit/base/PixelBlock.h"
#include "kit/picture/NearestSample.h"

namespace kit {

// A new back buffer also restores the default blend.
void SoftwareRenderer::resize(int width, int height) {
    screen_.resize(width, height);
    blend_ = BlendMode::None;
    parameter_ = 255;
}

void SoftwareRenderer::setBlend(int mode, int parameter) {
    blend_ = mode == 1 ? BlendMode::Alpha : mode == 2 ? BlendMode::Add : BlendMode::None;
    parameter_ = std::clamp(parameter, 0, 255);
}

void SoftwareRenderer::drawBlock(const PixelBlock& block) const {
    switch (blend_) {
        case BlendMode::None:
            fast::copyBlock(block);
            break;
        case BlendMode::Alpha:
            // Full opacity is a plain copy.
            if (parameter_ == 255) {
                fast::copyBlock(block);
            } else {
                fast::alphaBlock(block, static_cast<std::uint32_t>(parameter_));
            }
            break;
        case BlendMode::Add:
            fast::addBlock(block, static_cast<std::uint32_t>(parameter_));
            break;
    }
}

void SoftwareRenderer::draw(int x, int y, const ImageView& image, bool transparent) {
    // With parameter 0 either blend leaves the screen as it is, so nothing is drawn.
    if (image.surface == nullptr || (blend_ != BlendMode::None && parameter_ == 0)) {
        return;
    }
    // Clip the picture's rectangle to the screen in 64-bit, so far-off
    // positions cannot overflow.
    long left = std::max<long>(x, 0);
    long top = std::max<long>(y, 0);
    // E.g. x = -3, width 10: left 0, right 7, and the source starts 3 pixels in (left - x).
    long right = std::min<long>(static_cast<long>(x) + image.width, screen_.width());
    long bottom = std::min<long>(static_cast<long>(y) + image.height, screen_.height());
    if (left >= right || top >= bottom) {
        return;
    }
    PixelBlock block;
    block.dst = screen_.row(static_cast<int>(top)) + left;
    block.dstPitch = screen_.width();
    block.src = image.surface->row(image.y + static_cast<int>(top - y)) + image.x + (left - x);
    block.srcPitch = image.surface->width();
    block.width = static_cast<int>(right - left);
    block.height = static_cast<int>(bottom - top);
    block.keyed = transparent;
    block.key = image.colourKey;
    drawBlock(block);
}

void SoftwareRenderer::drawStretched(int x1, int y1, int x2, int y2, const ImageView& image,
                                     bool transparent) {
    if (image.surface == nullptr || image.width <= 0 || image.height <= 0 ||
        (blend_ != BlendMode::None && parameter_ == 0)) {
        return;
    }
    // The extent is taken in 64-bit: x2 - x1 can pass the int range.
    long width = static_cast<long>(x2) - x1;
    long height = static_cast<long>(y2) - y1;
    if (width <= 0 || height <= 0) {
        return;
    }
    long left = std::max<long>(x1, 0);
    long top = std::max<long>(y1, 0);
    long right = std::min<long>(x2, screen_.width());
    long bottom = std::min<long>(y2, screen_.height());
    if (left >= right || top >= bottom) {
        return;
    }
    // Small outputs are drawn from a kept scaled copy: the same pixels as
    // the walk below, at the cost of a plain draw.
    if (const Surface* copy = scaled_.scaled(image, width, height)) {
        // The copy is drawn at the unclipped corner and clipped by draw.
        draw(x1, y1, ImageView{copy, 0, 0, copy->width(), copy->height(), image.colourKey, 0}, transparent);
        return;
    }
    // Nearest sample: each visible row's source pixels are gathered, then
    // drawn as a row.
    PixelBlock block;
    block.width = static_cast<int>(right - left);
    block.height = 1;
    block.keyed = transparent;
    block.key = image.colourKey;
    // Sampling starts at left - x1 and top - y1 of the full output, so a clipped draw takes the
    // same source pixels the unclipped one would.
    sampleRows(image, left - x1, block.width, width, top - y1, static_cast<int>(bottom - top), height,
               columns_, gathered_, [&](int r, const std::uint32_t* pixels) {
                   block.dst = screen_.row(static_cast<int>(top) + r) + left;
                   block.src = pixels;
                   drawBlock(block);
               });
}

// Blend settings are left as they are.
void SoftwareRenderer::clear() { screen_.fill(0u); }

}  // namespace kit
