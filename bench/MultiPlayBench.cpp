// Frames a second of the multi-player scene in a four-player match on the
// headless kit with the game's own files: the background, four wells at 0.85
// with their pieces, shadows and texts, the whole Application frame
// (input, update, present and clear).
//
//   build/MultiPlayBench
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "kit/Headless.h"
#include "kit/Kit.h"
#include "scenes/MultiPlay.h"
#include "scenes/SceneFactory.h"
#include "shell/Application.h"
#include "shell/SceneId.h"
#include "shell/Sound.h"

namespace fs = std::filesystem;

namespace {

// The game's files linked into a scratch folder, whose settings give the
// three joypads to players 1 to 3; the working directory while it lives.
class Folder {
public:
    Folder() {
        std::string pattern = (fs::temp_directory_path() / "lumbara-bench-XXXXXX").string();
        folder_ = mkdtemp(pattern.data()) != nullptr ? pattern : std::string();
        std::error_code ec;
        for (const char* entry : {"Data", "image", "se", "bgm"}) {
            fs::create_symlink(fs::path(LUMBARA_GAME_DIR) / entry, fs::path(folder_) / entry, ec);
        }
        std::ofstream(fs::path(folder_) / "setting.ini")
            << "[JoyPad1]\nPlayer=1\nButton1=0\n[JoyPad2]\nPlayer=2\nButton1=0\n[JoyPad3]\nPlayer=3\nButton1="
               "0\n";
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

void pressButton1(Application& app, bool down) {
    kit::headless::setKey(0x2C, down);
    for (int id = 0; id < 3; ++id) {
        kit::headless::setJoypadMask(id, down ? 0x10 : 0);
    }
    app.runFrame();
}

void BM_FourPlayerMatchFrame(benchmark::State& state) {
    Folder folder;
    kit::end();
    kit::selectBackend(kit::Backend::Headless);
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
        auto* scene = static_cast<MultiPlay*>(app.currentMode);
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
