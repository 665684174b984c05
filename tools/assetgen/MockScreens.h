// Game screens put together from the pictures the way the game draws them
// (colour key, alpha and additive blending, the same rectangles and
// positions), for the contact sheet: the art is judged as the player sees it.
#pragma once

#include <vector>

#include "ImageSet.h"

namespace MockScreens {

// Title with its menu, solo play, ranking and option screens, 320 x 240 each.
std::vector<NamedImage> compose(const std::vector<NamedImage>& images);

}  // namespace MockScreens
