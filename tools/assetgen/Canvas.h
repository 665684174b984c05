// Drawing primitives over an Image, clipped to a rectangle (the cell being
// painted), so that no painter can spill into a neighbouring picture.
#pragma once

#include <functional>
#include <vector>

#include "Image.h"

struct Point {
    double x;
    double y;
};

class Canvas {
public:
    // Drawing is limited to the image's rectangle (cx, cy, cw, ch) and
    // coordinates are relative to its top-left corner.
    Canvas(Image& image, int cx, int cy, int cw, int ch);
    explicit Canvas(Image& image);

    int width() const { return cw_; }
    int height() const { return ch_; }

    Rgb get(int x, int y) const;
    void set(int x, int y, Rgb c);
    // Blends c over the pixel with weight a (0..1).
    void blend(int x, int y, Rgb c, double a);
    // Adds c scaled by a, saturating, as the game's additive drawing does.
    void add(int x, int y, Rgb c, double a = 1.0);

    void fill(Rgb c);
    void fillRect(int x, int y, int w, int h, Rgb c);
    void frameRect(int x, int y, int w, int h, Rgb c);
    void line(int x0, int y0, int x1, int y1, Rgb c);
    // Fills the pixels whose centres lie inside the polygon (even-odd rule).
    void fillPolygon(const std::vector<Point>& points, Rgb c);
    void fillCircle(double cx, double cy, double r, Rgb c);
    // Paints every pixel with shader(x, y) where it returns a colour with
    // coverage > 0 (blended by that coverage).
    void shade(const std::function<bool(int x, int y, Rgb& colour, double& coverage)>& shader);
    // Replaces every pixel that is not visible (see Rgb::isVisible) with c.
    void liftDark(Rgb c);

private:
    Image& image_;
    int cx_;
    int cy_;
    int cw_;
    int ch_;
};
