// The title picture and the option and ranking screen backgrounds: scenery
// from BackdropPainter with each screen's own lettering, and calm areas
// where the game draws its texts and menu.
#pragma once

#include "Image.h"

namespace ScreenPainter {

Image title();
Image optionBackground();
Image rankingBackground();

}  // namespace ScreenPainter
