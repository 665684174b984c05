// The board on the screen: panel, cells with their glows and sparkles, next
// piece, falling piece, lock flash, shadow, frame and particles.
#include "board/QuorvelCtrl.h"
#include "shell/Graphics.h"
#include "shell/ImageId.h"

namespace {
constexpr int kOpaque = 255;

// Top-left pixel of the sprite of the cell at column c and half-row h,
// relative to the board position.
int cellPixelX(int c) { return 8 + 6 * c; }
int cellPixelY(int h) { return 44 + 4 * h; }
}  // namespace

void QuorvelCtrl::drawFrame(const BoardPos* pos, int alpha, bool withPanel) {
    const int X = pos->x;
    const int Y = pos->y;
    if (withPanel) {
        graphics->setSourceRect(0, 0, 80, 160);
        graphics->draw(images[img(ImageId::Blank)], static_cast<float>(X + 8), static_cast<float>(Y + 48),
                       true, alpha / 2, 255, 255, 255);
        graphics->setSourceRect(40 * (nextPiece + 1), 0, 40, 24);
        graphics->draw(images[img(ImageId::Blocks)], static_cast<float>(X + 28), static_cast<float>(Y + 8),
                       true, alpha, 255, 255, 255);
    }
    graphics->setSourceRect(0, 0, 96, 176);
    graphics->draw(images[img(ImageId::Frame)], static_cast<float>(X), static_cast<float>(Y + 40), true,
                   alpha, 255, 255, 255);
}

void QuorvelCtrl::drawBoard(const BoardPos* pos) {
    const int X = pos->x;
    const int Y = pos->y;
    const int F = frameCount;
    const int blocks = images[img(ImageId::Blocks)];
    auto additive = [this](int image, float px, float py, int parameter) {
        graphics->setBlend(2);
        graphics->draw(image, px, py, false, parameter, 255, 255, 255);
    };
    auto opaque = [this](int image, float px, float py) {
        graphics->draw(image, px, py, true, kOpaque, 255, 255, 255);
    };
    auto at = [](int v) { return static_cast<float>(v); };

    // 1. The panel behind the well.
    graphics->setSourceRect(0, 0, 80, 160);
    graphics->draw(images[img(ImageId::Blank)], at(X + 8), at(Y + 48), true, 128, 255, 255, 255);

    // 2. Glows under the filled cells.
    for (int h = 0; h < 40; ++h) {
        for (int c = 0; c <= 12; ++c) {
            if (WellGrid::hasCell(c, h) && board.get(c, h) != 0) {
                graphics->setSourceRect(16 * ((h / 2) % 4 + 2), 88, 9, 10);
                additive(blocks, at(X + cellPixelX(c) - 1), at(Y + cellPixelY(h) - 1), 255);
            }
        }
    }

    // 3. Every one of the 520 positions gets a cell sprite (value 0 where the
    // column lacks the half-row); a filled cell gets its sparkle at once.
    for (int h = 0; h < 40; ++h) {
        for (int c = 0; c <= 12; ++c) {
            bool exists = WellGrid::hasCell(c, h);
            int v = exists ? board.get(c, h) : 0;
            graphics->setSourceRect(8 * v, 72, 8, 8);
            opaque(blocks, at(X + cellPixelX(c)), at(Y + cellPixelY(h)));
            if (exists && v != 0) {
                graphics->setSourceRect(112 + 8 * (c & 1), 24 + 8 * ((F / 4) % 8), 8, 8);
                additive(blocks, at(X + cellPixelX(c)), at(Y + cellPixelY(h)), 255);
            }
        }
    }

    // 4. The next piece.
    graphics->setSourceRect(40 * (nextPiece + 1), 0, 40, 24);
    opaque(blocks, at(X + 28), at(Y + 8));

    // Pixel of the piece's cell k, drawn whether or not its column has that
    // half-row.
    auto pieceX = [&](int k) { return X + cellPixelX(x + gameData->rotation[cells[k]].dx); };
    auto pieceY = [&](int k) { return Y + cellPixelY(y + gameData->rotation[cells[k]].dy); };

    bool pieceShown = state == Falling || state == Landed || state == Locked;
    // 5. Piece glows on odd frames, then 6. the piece.
    if (pieceShown) {
        if ((F & 1) != 0) {
            for (int k = 0; k < 4; ++k) {
                graphics->setSourceRect(0, 88, 16, 16);
                additive(blocks, at(pieceX(k) - 4), at(pieceY(k) - 4), 255);
            }
        }
        for (int k = 0; k < 4; ++k) {
            graphics->setSourceRect(8 * colour, 24, 8, 8);
            opaque(blocks, at(pieceX(k)), at(pieceY(k)));
        }
    }

    // 7. The lock flash, shown once.
    if ((flags & kLockFlash) != 0) {
        for (int k = 0; k < 4; ++k) {
            graphics->setSourceRect(104, 24, 8, 8);
            opaque(blocks, at(pieceX(k)), at(pieceY(k)));
        }
        flags &= ~kLockFlash;
    }

    // 8. The shadow: where a hard drop from here would put the piece.
    if (state == Falling || state == Locked) {
        int savedX = x;
        int savedY = y;
        move(0, 20);
        for (int k = 0; k < 4; ++k) {
            graphics->setSourceRect(8 * colour, 24, 8, 8);
            graphics->draw(blocks, at(pieceX(k)), at(pieceY(k)), true, 96, 255, 255, 255);
        }
        x = savedX;
        y = savedY;
    }

    // 9. The frame.
    graphics->setSourceRect(0, 0, 96, 176);
    opaque(images[img(ImageId::Frame)], at(X), at(Y + 40));

    // 10. Particle glows on odd remaining counts, before 11. lowers them.
    for (const ParticleBurst& burst : bursts) {
        if ((burst.remaining & 1) == 0) {
            continue;
        }
        int parameter = burst.remaining * 255 / burst.duration;
        for (int i = 0; i < kParticles; ++i) {
            graphics->setSourceRect(0, 88, 16, 16);
            additive(blocks, static_cast<float>(X) + burst.x[i] - 4, static_cast<float>(Y) + burst.y[i] - 4,
                     parameter);
        }
    }

    // 11. The particles, each moved after it is drawn.
    for (ParticleBurst& burst : bursts) {
        if (burst.remaining == 0) {
            continue;
        }
        burst.remaining -= 1;
        for (int i = 0; i < kParticles; ++i) {
            graphics->setSourceRect(8 * burst.colour[i], 24 + 8 * ((F / burst.frameDiv[i]) % 6), 8, 8);
            opaque(blocks, static_cast<float>(X) + burst.x[i], static_cast<float>(Y) + burst.y[i]);
            burst.x[i] += burst.vx[i];
            burst.y[i] += burst.vy[i];
            burst.vy[i] += burst.ay[i];
            burst.ay[i] *= burst.ayGrowth;
        }
    }
}
