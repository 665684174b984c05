// "blocks.bmp": cells, piece cells, shards, sparkles, glows and the ten
// next-piece pictures, drawn from the built-in piece tables.
#pragma once

#include "Image.h"

namespace BlocksPainter {

constexpr int kWidth = 440;
constexpr int kHeight = 104;

Image paint();

// Where the cells of piece n land in its 40 x 24 picture: the offset of the
// piece centre's sprite from the picture's top-left corner.
void nextPieceOrigin(int piece, int& originX, int& originY);

}  // namespace BlocksPainter
