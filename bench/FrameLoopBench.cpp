// Frames a second of the drawing side of a frame on the headless kit: a
// full-screen background, then 600 8 x 8 sprite draws through
// Graphics::draw (the heaviest board frame), then present and clear.
//
//   build/FrameLoopBench --benchmark_filter=Frame
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "kit/Kit.h"
#include "shell/Graphics.h"
#include "support/HeadlessKit.h"

namespace {

// The headless kit in a scratch folder with a background and a sprite
// sheet whose cells have black (transparent) corners, like the game's cells.
struct Scene {
    Scene() {
        std::vector<std::uint32_t> bg(320 * 240);
        for (std::size_t i = 0; i < bg.size(); ++i) {
            bg[i] = 0x203040u + static_cast<std::uint32_t>(i % 97);
        }
        test::writeBmp(folder.path("bg.bmp"), 320, 240, bg);
        std::vector<std::uint32_t> sheet(64 * 64);
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) {
                bool corner = (x % 8 == 0 || x % 8 == 7) && (y % 8 == 0 || y % 8 == 7);
                sheet[static_cast<std::size_t>(y) * 64 + x] =
                    corner ? 0 : 0x8040C0u + static_cast<std::uint32_t>(x + y);
            }
        }
        test::writeBmp(folder.path("blocks.bmp"), 64, 64, sheet);
        background = kit::loadImage(folder.path("bg.bmp").c_str());
        blocks = kit::loadImage(folder.path("blocks.bmp").c_str());
    }
    test::HeadlessKit folder;
    int background = -1;
    int blocks = -1;
};

void drawSprites(Graphics& g, int blocks, int count) {
    for (int i = 0; i < count; ++i) {
        g.setSourceRect((i % 8) * 8, (i / 8 % 8) * 8, 8, 8);
        g.draw(blocks, static_cast<float>(112 + (i % 13) * 8), static_cast<float>((i / 13) % 30 * 8), true,
               255, 255, 255, 255);
    }
}

// One solo board frame: background, 600 opaque sprites.
void BM_BoardFrame(benchmark::State& state) {
    Scene scene;
    Graphics g;
    for (auto _ : state) {
        g.setSourceRect(0, 0, 320, 240);
        g.draw(scene.background, 0, 0, true, 255, 255, 255, 255);
        drawSprites(g, scene.blocks, 600);
        g.endFrame();
    }
    state.counters["frames/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BoardFrame);

// The same with half the sprites additive (glows and particles) and a
// quarter alpha-blended.
void BM_BlendedBoardFrame(benchmark::State& state) {
    Scene scene;
    Graphics g;
    for (auto _ : state) {
        g.setSourceRect(0, 0, 320, 240);
        g.draw(scene.background, 0, 0, true, 255, 255, 255, 255);
        drawSprites(g, scene.blocks, 150);
        g.setBlend(2);
        for (int i = 0; i < 300; ++i) {
            g.setSourceRect((i % 8) * 8, 0, 8, 8);
            g.draw(scene.blocks, static_cast<float>(i % 300), static_cast<float>(i % 230), false, 160, 255,
                   255, 255);
        }
        for (int i = 0; i < 150; ++i) {
            g.setSourceRect((i % 8) * 8, 8, 8, 8);
            g.draw(scene.blocks, static_cast<float>(i * 2 % 300), static_cast<float>(i % 230), true, 128, 255,
                   255, 255);
        }
        g.endFrame();
    }
    state.counters["frames/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BlendedBoardFrame);

// Four seats at scale 0.85: every sprite takes the stretched path.
void BM_FourSeatFrame(benchmark::State& state) {
    Scene scene;
    Graphics g;
    for (auto _ : state) {
        g.setScale(1.0f, 1.0f);
        g.setOffset(0, 0);
        g.setSourceRect(0, 0, 320, 240);
        g.draw(scene.background, 0, 0, true, 255, 255, 255, 255);
        g.setScaleEnabled(true);
        for (int seat = 0; seat < 4; ++seat) {
            g.setOffset(80 * seat, 16);
            g.setScale(0.85f, 0.85f);
            for (int i = 0; i < 150; ++i) {
                g.setSourceRect((i % 8) * 8, (i / 8 % 8) * 8, 8, 8);
                g.draw(scene.blocks, static_cast<float>((i % 9) * 8), static_cast<float>((i / 9) * 8), true,
                       255, 255, 255, 255);
            }
        }
        g.setScaleEnabled(false);
        g.endFrame();
    }
    state.counters["frames/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FourSeatFrame);

}  // namespace
