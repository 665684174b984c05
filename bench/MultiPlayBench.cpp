// Frames a second of the multi-player scene in a four-player match on the
// headless kit with the game's own files: the background, four wells at 0.85
// with their pieces, shadows and texts, the whole Application frame
// (input, update, present and clear).
//
//   build/bench/MultiPlayBench
#include <benchmark/benchmark.h>

#include <string>

#include "kit/Kit.h"
#include "scenes/MultiPlay.h"
#include "scenes/SceneFactory.h"
#include "shell/Application.h"
#include "shell/SceneId.h"
#include "shell/Sound.h"
#include "support/HeadlessKit.h"
#include "support/headless/Headless.h"

namespace {

void pressButton1(Application& app, bool down) {
    kit::headless::setKey(kit::KeyCode::Z, down);
    for (int id = 0; id < 3; ++id) {
        kit::headless::setJoypadMask(id, down ? 0x10 : 0);
    }
    app.runFrame();
}

void BM_FourPlayerMatchFrame(benchmark::State& state) {
    // The game's files linked into a scratch folder whose settings give the
    // three joypads to players 1 to 3.
    test::HeadlessKit folder(false, test::GameFiles::Link);
    test::writeFile(
        "setting.ini",
        "[JoyPad1]\nPlayer=1\nButton1=0\n[JoyPad2]\nPlayer=2\nButton1=0\n[JoyPad3]\nPlayer=3\nButton1=0\n");
    kit::end();
    kit::headless::use();
    for (int id = 0; id < 3; ++id) {
        kit::headless::setJoypad(id, true);
    }
    {
        Application app(createScene);
        loadSounds();
        app.sceneRequest = static_cast<int>(SceneId::MultiPlay);
        for (int i = 0; i < 40; ++i) {
            app.runFrame();
        }
        pressButton1(app, true);
        pressButton1(app, false);
        auto* scene = static_cast<MultiPlay*>(app.currentMode.get());
        while (scene->state != 4) {
            app.runFrame();
        }
        for (auto _ : state) {
            app.runFrame();
            // Keep every well in play: a well that waits to spawn is emptied.
            for (PlayerSlot& seat : scene->seats) {
                if (seat.ctrl.state == QuorvelCtrl::Spawn) {
                    for (int r = -1; r < 20; ++r) {
                        for (int c = 0; c < 13; ++c) {
                            seat.ctrl.board.setRaw(c, r, 0);
                        }
                    }
                }
            }
        }
        state.counters["frames/s"] =
            benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    }
    kit::end();
}
BENCHMARK(BM_FourPlayerMatchFrame);

}  // namespace
