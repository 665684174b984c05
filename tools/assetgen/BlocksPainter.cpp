#include "BlocksPainter.h"

#include <algorithm>
#include <cmath>

#include "Canvas.h"
#include "Colour.h"
#include "HexCell.h"
#include "Palette.h"
#include "board/BuiltinData.h"

namespace BlocksPainter {

namespace {

void paintNextPieces(Image& image) {
    for (int n = 0; n < kPieces; ++n) {
        Canvas box(image, 40 * (n + 1), 0, 40, 24);
        int ox = 0, oy = 0;
        nextPieceOrigin(n, ox, oy);
        for (int k = 0; k < 4; ++k) {
            const RotationCell& r = kBuiltinRotation[kBuiltinPieceCells[n][k]];
            HexCell::draw(box, ox + 6 * r.dx, oy + 4 * r.dy, Palette::cell(n + 1), HexCell::Look::Falling);
        }
    }
}

void paintCells(Image& image) {
    for (int k = 1; k <= 10; ++k) {
        const Rgb base = Palette::cell(k);
        Canvas falling(image, 8 * k, 24, 8, 8);
        HexCell::draw(falling, 0, 0, base, HexCell::Look::Falling);
        Canvas locked(image, 8 * k, 72, 8, 8);
        HexCell::draw(locked, 0, 0, base, HexCell::Look::Locked);
        // Shard frames 1 to 5: the broken cell spinning about its upright axis.
        static const double kWidths[6] = {4.0, 3.0, 2.0, 1.0, 2.0, 3.0};
        for (int f = 1; f <= 5; ++f) {
            Canvas shard(image, 8 * k, 24 + 8 * f, 8, 8);
            HexCell::drawShard(shard, 0, 0, base, kWidths[f], f >= 4);
        }
    }
    Canvas flash(image, 104, 24, 8, 8);
    HexCell::draw(flash, 0, 0, Rgb{255, 255, 255}, HexCell::Look::Flash);
    // The empty cell is drawn at all 520 places, over the edges of filled
    // cells too: only a faint dot, which lines up into column guides.
    Canvas empty(image, 0, 72, 8, 8);
    empty.set(3, 3, Rgb{26, 30, 46});
    empty.set(4, 3, Rgb{26, 30, 46});
}

// A four-pointed glint of the given strength centred on (cx, cy).
void glint(Canvas& canvas, int cx, int cy, double strength, int reach) {
    const Rgb tone{200, 224, 255};
    canvas.add(cx, cy, tone, strength);
    for (int d = 1; d <= reach; ++d) {
        const double a = strength * (reach == 1 ? 0.45 : (d == 1 ? 0.6 : 0.25));
        canvas.add(cx - d, cy, tone, a);
        canvas.add(cx + d, cy, tone, a);
        canvas.add(cx, cy - d, tone, a);
        canvas.add(cx, cy + d, tone, a);
    }
}

void paintSparkles(Image& image) {
    // Even columns glint early in the 8-frame cycle, odd columns late, so a
    // settled stack twinkles in two alternating waves.
    struct Step {
        int frame;
        double strength;
        int reach;
    };
    static const Step kEven[3] = {{1, 0.35, 1}, {2, 0.9, 2}, {3, 0.4, 1}};
    static const Step kOdd[3] = {{5, 0.35, 1}, {6, 0.9, 2}, {7, 0.4, 1}};
    for (const Step& s : kEven) {
        Canvas c(image, 112, 24 + 8 * s.frame, 8, 8);
        glint(c, 2, 2, s.strength, s.reach);
    }
    for (const Step& s : kOdd) {
        Canvas c(image, 120, 24 + 8 * s.frame, 8, 8);
        glint(c, 5, 3, s.strength, s.reach);
    }
}

void paintGlows(Image& image) {
    // The round glow around piece cells and flying shards.
    Canvas round(image, 0, 88, 16, 16);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const double r = std::hypot(x + 0.5 - 8.0, y + 0.5 - 8.0) / 8.0;
            const double v = std::max(0.0, 1.0 - r);
            if (v > 0) {
                round.set(x, y, Colour::scale(Rgb{255, 236, 200}, 0.55 * v * v));
            }
        }
    }
    // The glow under a settled cell: a one-pixel halo around the cell (which
    // hides the rest), brightness in a four-row wave.
    static const double kWave[4] = {0.3, 0.5, 0.75, 0.5};
    for (int q = 0; q < 4; ++q) {
        Canvas glow(image, 16 * (q + 2), 88, 9, 10);
        for (int y = 0; y < 10; ++y) {
            for (int x = 0; x < 9; ++x) {
                const int cx = x - 1, cy = y - 1;
                double v = 0;
                if (HexCell::inside(cx, cy)) {
                    v = 0.35;
                } else {
                    int near = 0;
                    for (int dy = -1; dy <= 1; ++dy) {
                        for (int dx = -1; dx <= 1; ++dx) {
                            near += HexCell::inside(cx + dx, cy + dy) ? 1 : 0;
                        }
                    }
                    v = std::min(1.0, near / 4.0) * 0.8;
                }
                if (v > 0) {
                    glow.set(x, y, Colour::scale(Rgb{110, 160, 255}, v * kWave[q]));
                }
            }
        }
    }
}

}  // namespace

void nextPieceOrigin(int piece, int& originX, int& originY) {
    int minX = 1000, maxX = -1000, minY = 1000, maxY = -1000;
    for (int k = 0; k < 4; ++k) {
        const RotationCell& r = kBuiltinRotation[kBuiltinPieceCells[piece][k]];
        minX = std::min(minX, 6 * r.dx);
        maxX = std::max(maxX, 6 * r.dx + 8);
        minY = std::min(minY, 4 * r.dy);
        maxY = std::max(maxY, 4 * r.dy + 8);
    }
    originX = (40 - (maxX - minX)) / 2 - minX;
    originY = (24 - (maxY - minY)) / 2 - minY;
}

Image paint() {
    Image image(kWidth, kHeight);
    paintNextPieces(image);
    paintCells(image);
    paintSparkles(image);
    paintGlows(image);
    return image;
}

}  // namespace BlocksPainter
