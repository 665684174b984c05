// "words.bmp": title menu items, difficulty items, the menu selector, the
// countdown and start words and the rows-cleared words, each 16 px high.
#pragma once

#include "Image.h"

namespace WordsPainter {

Image paint();

}  // namespace WordsPainter
