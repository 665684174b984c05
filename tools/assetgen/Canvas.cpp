/*
 * A Canvas is a cw by ch window of an Image at (cx, cy). Each drawing call takes window
 * coordinates and ends in set, which drops anything outside the window, so shapes may run past its
 * edges. get returns Rgb{} outside the window. blend and add read the pixel back before writing,
 * so they build on what is already there.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>

#include "Colour.h"

Canvas::Canvas(Image& image, int cx, int cy, int cw, int ch)
    : image_(image), cx_(cx), cy_(cy), cw_(cw), ch_(ch) {}

Canvas::Canvas(Image& image) : Canvas(image, 0, 0, image.width(), image.height()) {}

Rgb Canvas::get(int x, int y) const {
    if (x < 0 || y < 0 || x >= cw_ || y >= ch_) {
        return Rgb{};
    }
    return image_.get(cx_ + x, cy_ + y);
}

void Canvas::set(int x, int y, Rgb c) {
    if (x < 0 || y < 0 || x >= cw_ || y >= ch_) {
        return;
    }
    image_.set(cx_ + x, cy_ + y, c);
}

void Canvas::blend(int x, int y, Rgb c, double a) {
    // Alpha above 1 is capped, so a blend never goes past the new colour.
    if (a <= 0) {
        return;
    }
    set(x, y, Colour::mix(get(x, y), c, std::min(a, 1.0)));
}

void Canvas::add(int x, int y, Rgb c, double a) {
    if (x < 0 || y < 0 || x >= cw_ || y >= ch_) {
        return;
    }
    set(x, y, Colour::add(get(x, y), Colour::scale(c, a)));
}

void Canvas::fill(Rgb c) { fillRect(0, 0, cw_, ch_, c); }

void Canvas::fillRect(int x, int y, int w, int h, Rgb c) {
    for (int j = y; j < y + h; ++j) {
        for (int i = x; i < x + w; ++i) {
            set(i, j, c);
        }
    }
}

void Canvas::frameRect(int x, int y, int w, int h, Rgb c) {
    for (int i = x; i < x + w; ++i) {
        set(i, y, c);
        set(i, y + h - 1, c);
    }
    for (int j = y; j < y + h; ++j) {
        set(x, j, c);
        set(x + w - 1, j, c);
    }
}

// Bresenham's line with a combined error term; both end points are drawn.
void Canvas::line(int x0, int y0, int x1, int y1, Rgb c) {
    const int dx = std::abs(x1 - x0);
    const int dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1;
    const int sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        set(x0, y0, c);
        if (x0 == x1 && y0 == y1) {
            break;
        }
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

void Canvas::fillPolygon(const std::vector<Point>& points, Rgb c) {
    if (points.size() < 3) {
        return;
    }
    // Scanline fill at pixel centres (y + 0.5) with the even-odd rule: the crossings are sorted
    // and filled in pairs.
    for (int y = 0; y < ch_; ++y) {
        const double py = y + 0.5;
        std::vector<double> xs;
        for (size_t i = 0; i < points.size(); ++i) {
            const Point& a = points[i];
            const Point& b = points[(i + 1) % points.size()];
            // Half-open test: a vertex lying exactly on the scanline counts for only one of its
            // edges. Horizontal edges never match, so the division never sees b.y == a.y.
            if ((a.y <= py && b.y > py) || (b.y <= py && a.y > py)) {
                xs.push_back(a.x + (py - a.y) * (b.x - a.x) / (b.y - a.y));
            }
        }
        std::sort(xs.begin(), xs.end());
        for (size_t i = 0; i + 1 < xs.size(); i += 2) {
            // Covers the pixels whose centres fall within the span: for 2.3 to 5.5, ceil(1.8) = 2,
            // and x runs from 2 to 5 because 5.5 <= 5.5.
            for (int x = static_cast<int>(std::ceil(xs[i] - 0.5)); x + 0.5 <= xs[i + 1]; ++x) {
                set(x, y, c);
            }
        }
    }
}

void Canvas::fillCircle(double cx, double cy, double r, Rgb c) {
    // The loop bounds pad the circle by a pixel; the centre test alone decides which pixels are
    // covered.
    for (int y = static_cast<int>(cy - r - 1); y <= cy + r + 1; ++y) {
        for (int x = static_cast<int>(cx - r - 1); x <= cx + r + 1; ++x) {
            const double dx = x + 0.5 - cx;
            const double dy = y + 0.5 - cy;
            if (dx * dx + dy * dy <= r * r) {
                set(x, y, c);
            }
        }
    }
}

void Canvas::shade(const std::function<bool(int, int, Rgb&, double&)>& shader) {
    for (int y = 0; y < ch_; ++y) {
        for (int x = 0; x < cw_; ++x) {
            Rgb c;
            double a = 1.0;
            // The shader starts from Rgb{} and alpha 1, and returns false to leave a pixel
            // untouched.
            if (shader(x, y, c, a)) {
                blend(x, y, c, a);
            }
        }
    }
}

void Canvas::liftDark(Rgb c) {
    for (int y = 0; y < ch_; ++y) {
        for (int x = 0; x < cw_; ++x) {
            // Pixels whose colour is not isVisible are replaced outright by c.
            if (!get(x, y).isVisible()) {
                set(x, y, c);
            }
        }
    }
}
