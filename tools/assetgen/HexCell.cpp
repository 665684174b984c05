/*
 * Paints hexagon cell sprites in an 8 x 8 box. insideNarrow is the shape test and inside is its
 * full-width case; paint shades whatever shape test it is handed, with a bevel and a highlight.
 * draw uses paint for the falling and locked looks and its own flat two-tone fill for the flash.
 * drawShard feeds paint a narrowed shape to show a fragment.
 */
#include "HexCell.h"

#include <cmath>

#include "Colour.h"

namespace HexCell {

bool inside(int x, int y) { return insideNarrow(x, y, 4.0); }

bool insideNarrow(int x, int y, double halfWidth) {
    if (x < 0 || y < 0 || x > 7 || y > 7) {
        return false;
    }
    // Distances are measured from the box centre at 4.0 to pixel centres; narrowing stretches dx
    // by 4 / halfWidth, so a halfWidth of 2 doubles it.
    const double dx = std::fabs(x + 0.5 - 4.0) * 4.0 / halfWidth;
    const double dy = std::fabs(y + 0.5 - 4.0);
    // Pixel (0, 3) gives dx 3.5 and dy 0.5, a sum of 3.75, so it is inside; pixel (0, 0) gives 3.5
    // + 1.75 = 5.25, so it is outside.
    return dx + dy / 2.0 <= 4.0;
}

namespace {

template <typename InShape>
void paint(Canvas& canvas, int x, int y, Rgb base, Look look, InShape in) {
    const Rgb light = Colour::lighten(base, look == Look::Locked ? 0.35 : 0.5);
    const Rgb dark = Colour::darken(base, look == Look::Locked ? 0.55 : 0.45);
    const Rgb body = look == Look::Locked ? Colour::darken(base, 0.12) : base;
    for (int j = 0; j < 8; ++j) {
        for (int i = 0; i < 8; ++i) {
            if (!in(i, j)) {
                continue;
            }
            bool edge = false;
            // A pixel is an edge if any of its eight neighbours fails the shape test, and that
            // includes neighbours outside the box.
            for (int dj = -1; dj <= 1; ++dj) {
                for (int di = -1; di <= 1; ++di) {
                    edge = edge || !in(i + di, j + dj);
                }
            }
            Rgb c;
            if (edge) {
                // d is positive toward the top-left, so up-left edges get the light tone,
                // down-right edges the dark tone, and the rest a darkened body; pixel (0, 3) has d
                // = 4, so it is light.
                const double d = -((i - 3.5) + (j - 3.5));
                c = d > 0.9 ? light : (d < -0.9 ? dark : Colour::mix(body, dark, 0.3));
            } else {
                // (j - 1) / 5 goes from 0 at row 1, the lightened body, to 1 at row 6, the plain
                // body.
                c = Colour::mix(Colour::lighten(body, 0.22), body, (j - 1) / 5.0);
            }
            canvas.set(x + i, y + j, Colour::visible(c));
        }
    }
    // Falling cells get a three-pixel glint and locked cells a single dimmer one, each only where
    // the shape covers (2, 2), so a narrow shard can lose it.
    if (look == Look::Falling && in(2, 2) && in(3, 2)) {
        canvas.set(x + 2, y + 2, Rgb{255, 255, 255});
        canvas.set(x + 3, y + 2, Colour::lighten(base, 0.7));
        canvas.set(x + 2, y + 3, Colour::lighten(base, 0.55));
    } else if (look == Look::Locked && in(2, 2)) {
        canvas.set(x + 2, y + 2, Colour::lighten(base, 0.6));
    }
}

}  // namespace

void draw(Canvas& canvas, int x, int y, Rgb base, Look look) {
    if (look == Look::Flash) {
        for (int j = 0; j < 8; ++j) {
            for (int i = 0; i < 8; ++i) {
                if (inside(i, j)) {
                    const bool edge =
                        !inside(i - 1, j) || !inside(i + 1, j) || !inside(i, j - 1) || !inside(i, j + 1);
                    canvas.set(x + i, y + j, edge ? Rgb{200, 236, 255} : Rgb{255, 255, 255});
                }
            }
        }
        return;
    }
    paint(canvas, x, y, base, look, [](int i, int j) { return inside(i, j); });
}

void drawShard(Canvas& canvas, int x, int y, Rgb base, double halfWidth, bool backFace) {
    const Rgb tone = backFace ? Colour::darken(base, 0.3) : Colour::lighten(base, 0.1);
    paint(canvas, x, y, tone, Look::Falling,
          [halfWidth](int i, int j) { return insideNarrow(i, j, halfWidth); });
}

}  // namespace HexCell
