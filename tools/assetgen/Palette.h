// The ten cell colours (cell value v = 1..10; a piece of number n has colour
// n + 1) and the shared tones of the game's look.
#pragma once

#include "Image.h"

namespace Palette {

Rgb cell(int value);  // 1..10

constexpr Rgb kBlank{8, 8, 16};  // panels, bands and fades
constexpr Rgb kSteelLight{196, 208, 228};
constexpr Rgb kSteel{112, 124, 150};
constexpr Rgb kSteelDark{40, 46, 64};
constexpr Rgb kAccent{64, 224, 255};  // the cyan trim of the well
constexpr Rgb kGold{255, 200, 64};

}  // namespace Palette
