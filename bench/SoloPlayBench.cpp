// Frames a second of the solo scene in play on the headless kit with the
// game's own files: the background, the well with its pieces, shadow and
// particles, the display and its popups, the whole Application frame (input,
// update, present and clear).
//
//   build/bench/SoloPlayBench
#include <benchmark/benchmark.h>

#include <string>

#include "kit/Kit.h"
#include "scenes/SceneFactory.h"
#include "scenes/SoloPlay.h"
#include "shell/Application.h"
#include "shell/SceneId.h"
#include "shell/Sound.h"
#include "support/HeadlessKit.h"
#include "support/headless/Headless.h"

namespace {

void frameWithButton1(Application& app, bool down) {
    kit::headless::setKey(kit::KeyCode::Z, down);
    app.runFrame();
}

void BM_SoloPlayFrame(benchmark::State& state) {
    // The game's files linked into a scratch folder (a ranking file the game
    // rewrites there never reaches the runtime folder).
    test::HeadlessKit folder(false, test::GameFiles::Link);
    {
        Application app(createScene);
        loadSounds();
        app.sceneRequest = static_cast<int>(SceneId::SoloPlay);
        app.runFrame();
        auto* solo = static_cast<SoloPlay*>(app.currentMode.get());
        while (solo->state != SoloPlay::DifficultyMenu) {
            app.runFrame();
        }
        frameWithButton1(app, true);
        frameWithButton1(app, false);
        while (solo->state != SoloPlay::Play) {
            app.runFrame();
        }
        int frame = 0;
        for (auto _ : state) {
            // Pieces slide left and right and drop; a well about to spawn
            // keeps its bottom rows and loses the rest, so play goes on.
            kit::headless::setKey(frame % 60 < 30 ? kit::KeyCode::Left : kit::KeyCode::Right, frame % 2 == 0);
            kit::headless::setKey(kit::KeyCode::Up, frame % 24 == 0);
            app.runFrame();
            ++frame;
            if (solo->ctrl.state == QuorvelCtrl::Spawn) {
                for (int r = -1; r < 14; ++r) {
                    for (int c = 0; c < 13; ++c) {
                        solo->ctrl.board.setRaw(c, r, 0);
                    }
                }
            }
        }
        if (solo->state != SoloPlay::Play) {
            state.SkipWithError("the game ended during the run");
        }
        state.counters["frames/s"] =
            benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    }
    kit::end();
}
BENCHMARK(BM_SoloPlayFrame);

}  // namespace
