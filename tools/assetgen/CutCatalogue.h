// Every rectangle the game cuts from its pictures, with how it is drawn and
// what it must hold. The tests check the pictures against it and the contact
// sheet outlines it.
#pragma once

#include <string>
#include <vector>

struct Cut {
    enum class Draw { Opaque, Alpha, Additive };
    // What the picture must hold where it is seen:
    //   Any: no rule; Ink: some non-black pixel; Solid: every pixel visible;
    //   Core: every pixel of the middle three quarters visible; Hex: every
    //   pixel of the hexagonal cell shape visible.
    enum class Fill { Any, Ink, Solid, Core, Hex };

    std::string file;  // e.g. "blocks.bmp"
    std::string label;
    int x;
    int y;
    int w;
    int h;
    Draw draw;
    Fill fill;
};

namespace CutCatalogue {

const std::vector<Cut>& all();

}  // namespace CutCatalogue
