// One review picture of the game's pictures: each one, enlarged when small,
// titled, with every rectangle the scenes cut from it outlined in the colour
// of the blends it is drawn with (dashes of each colour in turn when there
// are several).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "SceneRig.h"
#include "kit/base/Surface.h"

class ContactSheet {
public:
    // Titles are written with font, a picture laid out as the game's 8 x 8
    // fonts (the cell of code c at x = 8 (c - 32)), 6 px apart.
    explicit ContactSheet(const kit::Surface& font) : font_(font) {}

    // cuts: the rectangles with their CutBlend bits.
    void add(const std::string& title, const kit::Surface& picture,
             const std::vector<std::pair<Rect, int>>& cuts);
    // The sheet: a key to the colours, then the pictures left to right in
    // rows.
    kit::Surface compose() const;

private:
    struct Entry {
        std::string title;
        const kit::Surface* picture;
        std::vector<std::pair<Rect, int>> cuts;
    };

    const kit::Surface& font_;
    std::vector<Entry> entries_;
};
