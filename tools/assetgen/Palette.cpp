#include "Palette.h"

namespace Palette {

Rgb cell(int value) {
    static const Rgb kCells[11] = {
        {0, 0, 0},        // empty: never painted as a colour
        {236, 56, 64},    // 1 red
        {250, 140, 36},   // 2 orange
        {244, 214, 48},   // 3 yellow
        {140, 222, 56},   // 4 lime
        {36, 188, 104},   // 5 green
        {40, 204, 228},   // 6 cyan
        {64, 112, 244},   // 7 blue
        {150, 84, 236},   // 8 violet
        {228, 72, 196},   // 9 magenta
        {200, 204, 220},  // 10 silver
    };
    if (value < 1 || value > 10) {
        return Rgb{128, 128, 128};
    }
    return kCells[value];
}

}  // namespace Palette
