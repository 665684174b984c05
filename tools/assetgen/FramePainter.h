// "frame.bmp": the well's frame (0, 0, 96, 176), its inside left black so the
// cells show through, and the solo shutter (96, 0, 96, 176), a solid plate
// whose top edge leads as it rises.
#pragma once

#include "Image.h"

namespace FramePainter {

constexpr int kWidth = 192;
constexpr int kHeight = 176;

Image paint();

}  // namespace FramePainter
