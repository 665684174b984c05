// The flat-topped hexagonal cell in its 8 x 8 box. Sprites of neighbouring
// columns are 6 px apart and odd columns 4 px lower; this mask tiles that
// lattice exactly (no pixel shared, none missed).
#pragma once

#include "Canvas.h"

namespace HexCell {

enum class Look { Falling, Locked, Flash };

// Pixel (x, y) of the 8 x 8 box lies in the cell.
bool inside(int x, int y);
// Same shape narrowed to halfWidth (4 = full) around the centre, for the
// spinning shards of a broken cell.
bool insideNarrow(int x, int y, double halfWidth);

void draw(Canvas& canvas, int x, int y, Rgb base, Look look);
// A shard of a cell: the shape narrowed to halfWidth, back faces darker.
void drawShard(Canvas& canvas, int x, int y, Rgb base, double halfWidth, bool backFace);

}  // namespace HexCell
