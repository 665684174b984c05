/*
 * Reads a glyph's ink extent and derives new glyphs by scaling, stretching and thickening. Every
 * transform reads through at(), which answers false outside the bitmap, so neighbours past an edge
 * count as empty.
 */
#include "Glyph.h"

#include <algorithm>
#include <cstring>

int Glyph::firstColumn() const {
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            if (at(x, y)) {
                return x;
            }
        }
    }
    return -1;
}

int Glyph::lastColumn() const {
    for (int x = width - 1; x >= 0; --x) {
        for (int y = 0; y < height; ++y) {
            if (at(x, y)) {
                return x;
            }
        }
    }
    return -1;
}

Glyph Glyph::scale2x() const {
    Glyph out(width * 2, height * 2);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool p = at(x, y);
            // a, b, c and d are the neighbours above, right, left and below. A corner copies the
            // neighbours meeting there when they agree and both others differ: an empty pixel with
            // ink above and left but not right or below gets an inked top-left quarter, rounding
            // the step.
            const bool a = at(x, y - 1), b = at(x + 1, y), c = at(x - 1, y), d = at(x, y + 1);
            bool e1 = p, e2 = p, e3 = p, e4 = p;
            if (c == a && c != d && a != b)
                e1 = a;
            if (a == b && a != c && b != d)
                e2 = b;
            if (d == c && d != b && c != a)
                e3 = c;
            if (b == d && b != a && d != c)
                e4 = d;
            out.put(2 * x, 2 * y, e1);
            out.put(2 * x + 1, 2 * y, e2);
            out.put(2 * x, 2 * y + 1, e3);
            out.put(2 * x + 1, 2 * y + 1, e4);
        }
    }
    return out;
}

Glyph Glyph::stretched(int fx, int fy) const {
    Glyph out(width * fx, height * fy);
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) {
            // Each output pixel samples its source by integer division; with fx = 3, output
            // columns 0 to 2 all copy source column 0.
            out.put(x, y, at(x / fx, y / fy));
        }
    }
    return out;
}

Glyph Glyph::bold() const {
    // One column wider so ink in the last column can spread into it.
    Glyph out(width + 1, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x <= width; ++x) {
            out.put(x, y, at(x, y) || at(x - 1, y));
        }
    }
    return out;
}

Glyph Glyph::fromRows(const std::vector<const char*>& rows) {
    int w = 0;
    for (const char* r : rows) {
        w = std::max(w, static_cast<int>(std::strlen(r)));
    }
    // Width is the longest row; shorter rows leave their right end empty, and any character but
    // '#' is empty.
    Glyph g(w, static_cast<int>(rows.size()));
    for (int y = 0; y < g.height; ++y) {
        for (int x = 0; rows[y][x] != '\0'; ++x) {
            g.put(x, y, rows[y][x] == '#');
        }
    }
    return g;
}
