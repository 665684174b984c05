// Frames a second of real board frames on the headless kit with the game's
// pictures: one controller stepped and drawn with a high stack and four
// particle bursts flying (the heaviest solo board), and four such boards
// drawn at the multi-player seats' offsets and 0.85 scale.
//
//   build/BoardBench
#include <benchmark/benchmark.h>

#include <filesystem>

#include "board/BoardPos.h"
#include "board/GameData.h"
#include "board/QuorvelCtrl.h"
#include "kit/Kit.h"
#include "kit/base/CRand.h"
#include "shell/Graphics.h"
#include "shell/ImageId.h"
#include "shell/Input.h"
#include "support/headless/Headless.h"

namespace {

// Runs in the runtime folder (read only), where "./Data" and "./image" are.
struct BoardScene {
    BoardScene() : previous(std::filesystem::current_path()) {
        std::filesystem::current_path(LUMBARA_GAME_DIR);
        kit::headless::use();
        kit::start();
        kit::setDrawTarget(-2);
        for (int& handle : images)
            handle = -1;
        images[img(ImageId::Blocks)] = kit::loadImage("./image/blocks.bmp");
        images[img(ImageId::Frame)] = kit::loadImage("./image/frame.bmp");
        images[img(ImageId::Blank)] = kit::loadImage("./image/blank.bmp");
        input = new Input();
        data = new GameData();
    }
    ~BoardScene() {
        delete data;
        delete input;
        kit::end();
        std::filesystem::current_path(previous);
    }
    // A stack of twelve rows with a hole in each, and the four bursts live.
    void fill(QuorvelCtrl& ctrl) {
        kit::srand(7);
        ctrl.reset(&graphics, images, input, data);
        ctrl.setSpeed(&data->speeds[1][0]);
        for (int r = 8; r <= 19; ++r) {
            for (int c = 0; c <= 12; ++c)
                ctrl.board.setRaw(c, r, c == (r * 5) % 13 ? 0 : 1 + (c + r) % 10);
        }
        ctrl.step(0);
        relight(ctrl);
    }
    static void relight(QuorvelCtrl& ctrl) {
        for (int k = 0; k < 4; ++k) {
            ParticleBurst& b = ctrl.bursts[k];
            if (b.remaining == 0) {
                b.start();
                for (int c = 0; c < kParticles; ++c) {
                    b.colour[c] = 1 + c % 10;
                    b.x[c] = static_cast<float>(8 + 6 * c);
                    b.y[c] = static_cast<float>(44 + 8 * (16 + k));
                }
            }
        }
    }
    std::filesystem::path previous;
    Graphics graphics;
    int images[kImageTableSize];
    Input* input = nullptr;
    GameData* data = nullptr;
};

void BM_SoloBoardFrame(benchmark::State& state) {
    BoardScene scene;
    QuorvelCtrl ctrl;
    scene.fill(ctrl);
    const BoardPos pos{112, 0};
    for (auto _ : state) {
        if (ctrl.step(0) == 1)
            scene.fill(ctrl);
        BoardScene::relight(ctrl);
        ctrl.drawBoard(&pos);
        scene.graphics.endFrame();
    }
    state.counters["frames/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SoloBoardFrame);

void BM_FourSeatBoardFrame(benchmark::State& state) {
    BoardScene scene;
    QuorvelCtrl seats[4];
    for (QuorvelCtrl& ctrl : seats)
        scene.fill(ctrl);
    const BoardPos pos{0, 0};
    scene.graphics.setScaleEnabled(true);
    for (auto _ : state) {
        for (int s = 0; s < 4; ++s) {
            if (seats[s].step(0) == 1)
                scene.fill(seats[s]);
            BoardScene::relight(seats[s]);
            scene.graphics.setOffset(80 * s, 16);
            scene.graphics.setScale(0.85f, 0.85f);
            seats[s].drawBoard(&pos);
            scene.graphics.setScale(1.0f, 1.0f);
        }
        scene.graphics.endFrame();
    }
    state.counters["frames/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FourSeatBoardFrame);

}  // namespace
