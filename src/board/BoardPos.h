// The screen position of a board: (112, 0) for the solo well, (0, 0) under
// the Graphics offset for a multi-player seat.
#pragma once

struct BoardPos {
    int x;
    int y;
};
