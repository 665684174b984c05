// Renders boards in play with the game's own pictures and keeps the picture
// as <build>/screenshots/board.bmp, to be looked at by eye: on the left the
// frame on which a piece locked and cleared two rows (lock flash, fresh
// particles), on the right the same board 20 frames later (the next piece
// falling with its shadow, the particles flying).
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "board/BoardPos.h"
#include "board/GameData.h"
#include "board/QuorvelCtrl.h"
#include "kit/Kit.h"
#include "kit/base/CRand.h"
#include "shell/Graphics.h"
#include "shell/ImageId.h"
#include "shell/Input.h"
#include "support/HeadlessKit.h"
#include "support/Screenshot.h"
#include "support/headless/Headless.h"

namespace {

std::vector<std::uint32_t> screen() {
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < 240; ++y) {
        for (int x = 0; x < 320; ++x)
            pixels.push_back(kit::headless::pixel(x, y));
    }
    return pixels;
}

void paint(QuorvelCtrl& ctrl, int row, const char* cells) {
    for (int c = 0; c < 13; ++c) {
        ctrl.board.setRaw(c, row, cells[c] == '.' ? 0 : cells[c] - '0');
    }
}

TEST(BoardScreenshot, LockFlashShadowAndParticles) {
    if (!test::gameFilesPresent()) {
        GTEST_SKIP() << "the game's images have not been made";
    }
    test::HeadlessKit kit(true, test::GameFiles::Link);
    kit::setDrawTarget(-2);
    int images[kImageTableSize];
    for (int& handle : images)
        handle = -1;
    images[img(ImageId::Blocks)] = kit::loadImage("./image/blocks.bmp");
    images[img(ImageId::Frame)] = kit::loadImage("./image/frame.bmp");
    images[img(ImageId::Blank)] = kit::loadImage("./image/blank.bmp");
    ASSERT_GE(images[img(ImageId::Blocks)], 0);
    Graphics graphics;
    Input input;
    keyboardState = KeyboardState{};
    GameData data;

    QuorvelCtrl ctrl;
    kit::srand(2026);
    ctrl.reset(&graphics, images, &input, &data);
    LevelSpeed speed{30, 6, 4, 1, 8};
    ctrl.setSpeed(&speed);
    paint(ctrl, 12, "......3......");
    paint(ctrl, 13, "4....23.....1");
    paint(ctrl, 14, "44..123.....1");
    paint(ctrl, 15, "441.123...551");
    paint(ctrl, 16, "4418123..9551");
    paint(ctrl, 17, "44.8123..9551");
    paint(ctrl, 18, "44181236.9551");
    paint(ctrl, 19, "44181236.9551");
    // A piece of four (three cells in a column and one to the upper left)
    // dropped into the gap of column 8 by hand, as a player would; it
    // completes rows 18 and 19.
    ctrl.step(0);  // the first spawn
    ctrl.x = 8;
    ctrl.y = 2;
    ctrl.colour = 2;
    const int shape[4] = {0, 1, 4, 6};  // centre, above, below, upper left
    for (int k = 0; k < 4; ++k)
        ctrl.cells[k] = shape[k];
    ctrl.move(0, 20);

    // Frames of play, each stepped and drawn as the solo game does; the
    // last one is drawn below beside the copy taken on the lock frame.
    const BoardPos left{8, 0}, right{216, 0};
    QuorvelCtrl lockFrame;
    bool locked = false;
    int after = 0;
    for (int frame = 0; frame < 400; ++frame) {
        keyboardState.held = keyboardState.pressed = keyboardState.repeat = 0;
        if (locked && after == 11)
            keyboardState.repeat = 0x04;  // one step left while falling
        ctrl.step(0);
        if (ctrl.lockedFlag == 1 && !locked) {
            locked = true;
            ASSERT_EQ(ctrl.linesCleared, 2);
            lockFrame = ctrl;
        } else if (locked) {
            ++after;
        }
        if (after == 20) {
            break;
        }
        kit::clearScreen();
        ctrl.drawBoard(&right);
    }
    ASSERT_TRUE(locked);
    EXPECT_EQ(ctrl.state, QuorvelCtrl::Falling);

    kit::clearScreen();
    lockFrame.drawBoard(&left);
    ctrl.drawBoard(&right);
    std::vector<std::uint32_t> picture = screen();
    ASSERT_TRUE(test::saveScreenshot("board", 320, 240, picture));
    int lit = 0;
    for (std::uint32_t p : picture)
        lit += p != 0 ? 1 : 0;
    EXPECT_GT(lit, 10000);
}

}  // namespace
