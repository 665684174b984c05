// The board's drawing, observed on the headless screen. The test images are
// black (transparent) but for one marker pixel at the top-left of every
// sprite rectangle, in a colour that names the sprite; so every draw lights
// exactly one screen pixel, at the sprite's drawing position.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "BoardFixture.h"
#include "board/BoardPos.h"
#include "kit/Kit.h"
#include "kit/base/CRand.h"
#include "shell/Graphics.h"
#include "shell/ImageId.h"
#include "support/HeadlessKit.h"
#include "support/headless/Headless.h"

namespace {

using boardtest::BoardTest;
using boardtest::paintRows;

std::uint32_t rgb(int r, int g, int b) { return (r << 16) | (g << 8) | b; }
int red(std::uint32_t c) { return (c >> 16) & 0xFF; }
int green(std::uint32_t c) { return (c >> 8) & 0xFF; }
int blue(std::uint32_t c) { return c & 0xFF; }

// Marker colours.
std::uint32_t cellMark(int v) { return rgb(0x10, 10 * v + 5, 0); }                   // (8v, 72)
std::uint32_t pieceMark(int k, int f) { return rgb(0x20 + f, 10 * k + 5, 0); }       // (8k, 24 + 8f)
const std::uint32_t kFlashMark = rgb(0x40, 0, 0);                                    // (104, 24)
std::uint32_t sparkleMark(int odd, int f) { return rgb(0x50, 8 * odd + f + 1, 0); }  // (112 + 8odd, 24 + 8f)
std::uint32_t cellGlowMark(int q) { return rgb(0x60, q + 1, 0); }                    // (16(q + 2), 88)
const std::uint32_t kGlowMark = rgb(0, 0, 0xFF);               // (0, 88): read as the parameter
std::uint32_t nextMark(int n) { return rgb(0x70, n + 1, 0); }  // (40(n + 1), 0)
const std::uint32_t kPanelMark = rgb(0, 0xFF, 0);              // (1, 1) of the panel
const std::uint32_t kFrameMark = rgb(0x80, 0x80, 0x80);        // (0, 0) of the frame

class DrawBoard : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        const int w = 440, h = 104;
        std::vector<std::uint32_t> blocks(w * h, 0);
        auto mark = [&](int x, int y, std::uint32_t c) { blocks[y * w + x] = c; };
        for (int v = 0; v <= 10; ++v)
            mark(8 * v, 72, cellMark(v));
        for (int k = 1; k <= 10; ++k) {
            for (int f = 0; f < 6; ++f)
                mark(8 * k, 24 + 8 * f, pieceMark(k, f));
        }
        mark(104, 24, kFlashMark);
        for (int f = 0; f < 8; ++f) {
            mark(112, 24 + 8 * f, sparkleMark(0, f));
            mark(120, 24 + 8 * f, sparkleMark(1, f));
        }
        for (int q = 0; q < 4; ++q)
            mark(16 * (q + 2), 88, cellGlowMark(q));
        mark(0, 88, kGlowMark);
        for (int n = 0; n < 10; ++n)
            mark(40 * (n + 1), 0, nextMark(n));
        ASSERT_TRUE(test::writeBmp("image/blocks.bmp", w, h, blocks));
        std::vector<std::uint32_t> blank(80 * 160, 0);
        blank[1 * 80 + 1] = kPanelMark;
        ASSERT_TRUE(test::writeBmp("image/blank.bmp", 80, 160, blank));
        std::vector<std::uint32_t> frame(96 * 176, 0);
        frame[0] = kFrameMark;
        ASSERT_TRUE(test::writeBmp("image/frame.bmp", 96, 176, frame));
        for (int& handle : images)
            handle = -1;
        images[img(ImageId::Blocks)] = kit::loadImage("image/blocks.bmp");
        images[img(ImageId::Blank)] = kit::loadImage("image/blank.bmp");
        images[img(ImageId::Frame)] = kit::loadImage("image/frame.bmp");
        ASSERT_GE(images[img(ImageId::Blocks)], 0);
        kit::setDrawTarget(-2);
        ctrl.reset(&graphics, images, input, data);
        ctrl.setSpeed(&speed);
        kit::clearScreen();
    }

    std::uint32_t at(int x, int y) const { return kit::headless::pixel(x, y); }
    // The screen pixel of the cell sprite of column c, half-row h.
    int cellX(int c) const { return pos.x + 8 + 6 * c; }
    int cellY(int h) const { return pos.y + 44 + 4 * h; }
    int countPixels(std::uint32_t colour) const {
        int n = 0;
        for (int y = 0; y < 240; ++y) {
            for (int x = 0; x < 320; ++x)
                n += at(x, y) == colour ? 1 : 0;
        }
        return n;
    }
    void drawFresh() {
        kit::clearScreen();
        ctrl.drawBoard(&pos);
    }

    Graphics graphics;
    int images[kImageTableSize];
    BoardPos pos{112, 0};
};

TEST_F(DrawBoard, AnEmptyWellDraws520CellsOfValueZeroAndNothingElseOnTheWell) {
    ASSERT_EQ(ctrl.state, QuorvelCtrl::Spawn);
    ctrl.drawBoard(&pos);
    EXPECT_EQ(countPixels(cellMark(0)), 520);
    for (int h = 0; h < 40; ++h) {
        for (int c = 0; c < 13; ++c) {
            ASSERT_EQ(at(cellX(c), cellY(h)), cellMark(0)) << "column " << c << ", half-row " << h;
        }
    }
    int others = 0;
    for (int y = 0; y < 240; ++y) {
        for (int x = 0; x < 320; ++x) {
            std::uint32_t c = at(x, y);
            bool expected = c == 0 || c == cellMark(0) || c == kFrameMark || c == nextMark(ctrl.nextPiece) ||
                            c == rgb(0, 128, 0);  // the panel at alpha 128
            others += expected ? 0 : 1;
        }
    }
    EXPECT_EQ(others, 0) << "no glow, sparkle, piece or shadow";
    EXPECT_EQ(at(pos.x + 9, pos.y + 49), rgb(0, 128, 0));
    EXPECT_EQ(at(pos.x + 28, pos.y + 8), nextMark(ctrl.nextPiece));
    EXPECT_EQ(at(pos.x, pos.y + 40), kFrameMark);
}

// A filled cell gets its glow one pixel up and left (sprite by row mod 4),
// then its cell and its sparkle (frame F / 4 mod 8, by column parity) added
// on top; the blend is left additive.
TEST_F(DrawBoard, FilledCellsGetGlowsAndSparkles) {
    paintRows(ctrl, 5, {"...47........"});
    paintRows(ctrl, 18, {"............a"});
    ctrl.frameCount = 13;  // sparkle frame 3
    ctrl.drawBoard(&pos);
    struct Filled {
        int column, row, value;
    };
    for (const Filled& f : {Filled{3, 5, 4}, Filled{4, 5, 7}, Filled{12, 18, 10}}) {
        int h = 2 * f.row + (f.column & 1);
        EXPECT_EQ(at(cellX(f.column) - 1, cellY(h) - 1), cellGlowMark(f.row % 4)) << f.column;
        std::uint32_t cell = cellMark(f.value), sparkle = sparkleMark(f.column & 1, 3);
        EXPECT_EQ(at(cellX(f.column), cellY(h)),
                  rgb(red(cell) + red(sparkle), green(cell) + green(sparkle), 0))
            << f.column;
    }
    EXPECT_EQ(countPixels(cellMark(0)), 520 - 3);
    EXPECT_EQ(graphics.blendMode, 2);
}

// The piece (cells in column 6, rows 4 to 7) by state and frame parity:
// glows on odd frames in states 1 to 3, the piece in states 1 to 3, its
// shadow (alpha 96, at the hard drop's place) in states 1 and 3 only.
struct PieceCase {
    int state;
    int frame;
    bool glow, piece, shadow;
};

void PrintTo(const PieceCase& p, std::ostream* os) { *os << "state " << p.state << ", frame " << p.frame; }

class DrawPiece : public DrawBoard, public testing::WithParamInterface<PieceCase> {};

TEST_P(DrawPiece, ShowsGlowPieceAndShadowByState) {
    const PieceCase& p = GetParam();
    data->rotation[1] = RotationCell{0, -2, 1, 1};
    data->rotation[4] = RotationCell{0, 2, 4, 4};
    data->rotation[13] = RotationCell{0, 4, 13, 13};
    placePiece(6, 10, {1, 0, 4, 13}, p.state);
    ctrl.colour = 3;
    ctrl.frameCount = p.frame;
    ctrl.drawBoard(&pos);
    std::uint32_t empty = cellMark(0);
    for (int h : {8, 10, 12, 14}) {
        EXPECT_EQ(blue(at(cellX(6) - 4, cellY(h) - 4)), p.glow ? 255 : 0) << h;
        EXPECT_EQ(at(cellX(6), cellY(h)), p.piece ? pieceMark(3, 0) : empty) << h;
    }
    // The drop ends with the cells in rows 16 to 19: half-rows 32 to 38.
    for (int h : {32, 34, 36, 38}) {
        std::uint32_t shadow = rgb((0x20 * 96 + 0x10 * 159 + 127) / 255, (35 * 96 + 5 * 159 + 127) / 255, 0);
        EXPECT_EQ(at(cellX(6), cellY(h)), p.shadow ? shadow : empty) << h;
    }
    EXPECT_EQ(ctrl.x, 6);
    EXPECT_EQ(ctrl.y, 10) << "the shadow's drop puts the piece back";
}

INSTANTIATE_TEST_SUITE_P(
    States, DrawPiece,
    testing::Values(PieceCase{0, 1, false, false, false}, PieceCase{1, 1, true, true, true},
                    PieceCase{1, 2, false, true, true}, PieceCase{2, 3, true, true, false},
                    PieceCase{2, 4, false, true, false}, PieceCase{3, 5, true, true, true},
                    PieceCase{4, 7, false, false, false}));

TEST_F(DrawBoard, TheLockFlashShowsOnce) {
    useSpeed(0, 0, 5, 20, 0);
    allPiecesAre({0, 0, 0, 0});
    while (ctrl.lockedFlag == 0)
        ctrl.step(0);  // the locked state: the piece lies in row 19 of column 6
    ASSERT_EQ(ctrl.state, QuorvelCtrl::Spawn);
    drawFresh();
    EXPECT_EQ(at(cellX(6), cellY(38)), kFlashMark);
    drawFresh();
    EXPECT_NE(at(cellX(6), cellY(38)), kFlashMark);
    EXPECT_EQ(red(at(cellX(6), cellY(38))), 0x10 + 0x50) << "the locked cell and its sparkle";
}

// A burst is drawn on 120 calls; its glows show on the 60 calls that start
// with an odd count, at 252 down to 2. Particles here stand still so that
// each marker stays on its own pixel.
TEST_F(DrawBoard, ABurstIsDrawn120TimesWithGlowsOnOddCounts) {
    paintRows(ctrl, 19, {"123456789a123"});
    ASSERT_EQ(ctrl.checkLines(), 1);
    ParticleBurst& b = ctrl.bursts[0];
    for (int i = 0; i < kParticles; ++i) {
        b.vx[i] = b.vy[i] = b.ay[i] = 0.0f;
    }
    std::vector<int> glowParameters;
    int drawn = 0;
    for (int call = 0; call < 130; ++call) {
        int before = b.remaining;
        drawFresh();
        int glow = blue(at(pos.x + 8 - 4, pos.y + 44 + 8 * 19 - 4));
        bool particle = red(at(pos.x + 8, pos.y + 44 + 8 * 19)) >= 0x20;
        EXPECT_EQ(particle, before > 0) << "call " << call;
        drawn += particle ? 1 : 0;
        if (glow != 0) {
            glowParameters.push_back(glow);
            EXPECT_EQ(before % 2, 1) << "call " << call;
        }
    }
    EXPECT_EQ(drawn, 120);
    ASSERT_EQ(glowParameters.size(), 60u);
    EXPECT_EQ(glowParameters.front(), 252);
    EXPECT_EQ(glowParameters.back(), 2);
    for (size_t n = 0; n < glowParameters.size(); ++n) {
        int remaining = 119 - 2 * static_cast<int>(n);
        EXPECT_EQ(glowParameters[n], remaining * 255 / 120);
    }
}

// Every particle starts at the height of its row's even-column cells, so
// those of odd columns start 4 pixels above their cell; each shows its
// colour and its animation frame (F / frameDiv) mod 6.
TEST_F(DrawBoard, ParticlesStartAtTheirRowAndShowTheirFrame) {
    const int row = 12;
    paintRows(ctrl, row, {"123456789a123"});
    kit::srand(4);
    ASSERT_EQ(ctrl.checkLines(), 1);
    ParticleBurst& b = ctrl.bursts[0];
    ctrl.frameCount = 41;
    for (int c = 0; c < 13; ++c) {
        EXPECT_EQ(b.y[c], static_cast<float>(44 + 8 * row));
        EXPECT_EQ(b.x[c], static_cast<float>(8 + 6 * c));
        if (c & 1) {
            EXPECT_EQ(b.y[c], static_cast<float>(cellY(2 * row + 1) - pos.y - 4));
        }
    }
    std::vector<int> frames;
    for (int c = 0; c < 13; ++c)
        frames.push_back((41 / b.frameDiv[c]) % 6);
    drawFresh();
    for (int c = 0; c < 13; ++c) {
        std::uint32_t seen = at(cellX(c), pos.y + 44 + 8 * row);
        EXPECT_EQ(green(seen), 10 * (c % 10 + 1) + 5) << "colour of column " << c;
        EXPECT_EQ(red(seen), 0x20 + frames[c]) << "frame of column " << c;
    }
}

// The motion after each draw, in single precision and in this order:
// x += vx, y += vy, vy += ay, ay *= 1.05; the sprite is drawn at the
// truncated position before it moves.
TEST_F(DrawBoard, ParticlesMoveInSinglePrecisionAfterEachDraw) {
    paintRows(ctrl, 19, {"1111111111111"});
    kit::srand(77);
    ASSERT_EQ(ctrl.checkLines(), 1);
    const ParticleBurst start = ctrl.bursts[0];
    float x[kParticles], y[kParticles], vy[kParticles], ay[kParticles];
    for (int i = 0; i < kParticles; ++i) {
        x[i] = start.x[i];
        y[i] = start.y[i];
        vy[i] = start.vy[i];
        ay[i] = start.ay[i];
    }
    for (int call = 0; call < 120; ++call) {
        drawFresh();
        for (int i = 0; i < kParticles; ++i) {
            int px = static_cast<int>(static_cast<float>(pos.x) + x[i]);
            int py = static_cast<int>(static_cast<float>(pos.y) + y[i]);
            if (px >= 0 && px < 320 && py >= 0 && py < 240) {
                ASSERT_GE(red(at(px, py)), 0x20) << "particle " << i << ", call " << call;
            }
            x[i] = x[i] + start.vx[i];
            y[i] = y[i] + vy[i];
            vy[i] = vy[i] + ay[i];
            ay[i] = ay[i] * 1.05f;
        }
    }
    for (int i = 0; i < kParticles; ++i) {
        EXPECT_EQ(ctrl.bursts[0].x[i], x[i]);
        EXPECT_EQ(ctrl.bursts[0].y[i], y[i]);
        EXPECT_EQ(ctrl.bursts[0].vy[i], vy[i]);
        EXPECT_EQ(ctrl.bursts[0].ay[i], ay[i]);
    }
    EXPECT_EQ(ctrl.bursts[0].remaining, 0);
    // The pull grows: ay after 120 draws is 1.05^120 (about 350) times the start.
    EXPECT_NEAR(ctrl.bursts[0].ay[0] / start.ay[0], std::pow(1.05, 120), 1.0);
}

TEST_F(DrawBoard, DrawFrameAtFullAndZeroAlpha) {
    ctrl.drawFrame(&pos, 255, true);
    EXPECT_EQ(at(pos.x + 9, pos.y + 49), rgb(0, 127, 0)) << "the panel at half the alpha, 127";
    EXPECT_EQ(at(pos.x + 28, pos.y + 8), nextMark(ctrl.nextPiece));
    EXPECT_EQ(at(pos.x, pos.y + 40), kFrameMark);
    EXPECT_EQ(countPixels(cellMark(0)), 0);

    kit::clearScreen();
    ctrl.drawFrame(&pos, 255, false);
    EXPECT_EQ(at(pos.x + 9, pos.y + 49), 0u);
    EXPECT_EQ(at(pos.x + 28, pos.y + 8), 0u);
    EXPECT_EQ(at(pos.x, pos.y + 40), kFrameMark);

    kit::clearScreen();
    ctrl.drawFrame(&pos, 0, true);
    EXPECT_EQ(countPixels(0), 320 * 240) << "alpha 0 draws nothing visible";
}

// Under the multi-player seat's offset and 0.85 factors every position is
// scaled, truncated and moved by the offset, and each sprite shrinks.
TEST_F(DrawBoard, TheScalePathPlacesTheBoardByTheSeatArithmetic) {
    graphics.setScaleEnabled(true);
    graphics.setScale(0.85f, 0.85f);
    graphics.setOffset(80, 16);
    pos = BoardPos{0, 0};
    paintRows(ctrl, 19, {"............5"});
    ctrl.drawBoard(&pos);
    auto scaled = [](int v) { return static_cast<int>(static_cast<float>(v) * 0.85f); };
    EXPECT_EQ(at(scaled(0) + 80, scaled(40) + 16), kFrameMark);
    EXPECT_EQ(at(scaled(28) + 80, scaled(8) + 16), nextMark(ctrl.nextPiece));
    for (int c : {0, 5, 11}) {
        for (int h : {0, 17, 39}) {
            if (((h - (c & 1)) & 1) != 0) {
                EXPECT_EQ(at(scaled(8 + 6 * c) + 80, scaled(44 + 4 * h) + 16), cellMark(0)) << c << "," << h;
            }
        }
    }
    // The filled cell in row 19 of column 12 (half-row 38) with its glow.
    EXPECT_EQ(green(at(scaled(8 + 72) + 80, scaled(44 + 152) + 16)), 10 * 5 + 5 + 1);
    EXPECT_EQ(at(scaled(8 + 72 - 1) + 80, scaled(44 + 152 - 1) + 16), cellGlowMark(19 % 4));
    EXPECT_EQ(at(scaled(8 + 72) + 80, scaled(44 + 152) + 16 + 1), 0u) << "no second row of the marker";
}

}  // namespace
