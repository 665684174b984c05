// Small opaque icons: the grade badges ("rank.bmp"), the multi-player seat
// icons, labels, target arrow and garbage icons ("multi.bmp") and the logo.
#pragma once

#include "Image.h"

namespace BadgePainter {

Image ranks();  // blink icon, grades F to SS, and one beyond SS
Image multi();
Image logo();  // drawn additively over black

// Seat s's colour: that of the garbage cells it sends (1, 3, 5, 6).
int seatCellColour(int seat);

}  // namespace BadgePainter
