// Frames a second of the solo scene in play on the headless kit with the
// game's own files: the background, the well with its pieces, shadow and
// particles, the display and its popups, the whole Application frame (input,
// update, present and clear).
//
//   build/bench/SoloPlayBench
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "kit/Headless.h"
#include "kit/Kit.h"
#include "scenes/SceneFactory.h"
#include "scenes/SoloPlay.h"
#include "shell/Application.h"
#include "shell/SceneId.h"
#include "shell/Sound.h"

namespace fs = std::filesystem;

namespace {

// The game's files linked into a scratch folder, the working directory while
// it lives.
class Folder {
public:
    Folder() {
        std::string pattern = (fs::temp_directory_path() / "lumbara-bench-XXXXXX").string();
        folder_ = mkdtemp(pattern.data()) != nullptr ? pattern : std::string();
        std::error_code ec;
        for (const char* entry : {"image", "se", "bgm"}) {
            fs::create_symlink(fs::path(LUMBARA_GAME_DIR) / entry, fs::path(folder_) / entry, ec);
        }
        // A copy, so that no ranking file of the runtime folder is rewritten.
        fs::copy(fs::path(LUMBARA_GAME_DIR) / "Data", fs::path(folder_) / "Data", fs::copy_options::recursive,
                 ec);
        previous_ = fs::current_path(ec);
        fs::current_path(folder_, ec);
    }
    ~Folder() {
        std::error_code ec;
        fs::current_path(previous_, ec);
        fs::remove_all(folder_, ec);
    }

private:
    std::string folder_;
    fs::path previous_;
};

void frameWithButton1(Application& app, bool down) {
    kit::headless::setKey(0x2C, down);
    app.runFrame();
}

void BM_SoloPlayFrame(benchmark::State& state) {
    Folder folder;
    kit::end();
    kit::selectBackend(kit::Backend::Headless);
    {
        Application app(createScene);
        loadSounds();
        app.sceneRequest = static_cast<int>(SceneId::SoloPlay);
        app.runFrame();
        auto* solo = static_cast<SoloPlay*>(app.currentMode);
        while (solo->state != SoloPlay::ModeMenu) {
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
            kit::headless::setKey(frame % 60 < 30 ? 0xCB : 0xCD, frame % 2 == 0);
            kit::headless::setKey(0xC8, frame % 24 == 0);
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
