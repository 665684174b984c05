#include "SceneRig.h"

#include <filesystem>
#include <fstream>
#include <vector>

#include "kit/Headless.h"
#include "kit/Kit.h"
#include "scenes/SceneFactory.h"
#include "shell/Input.h"
#include "shell/Sound.h"

namespace {

void put16(std::vector<unsigned char>& out, unsigned v) {
    out.push_back(v & 0xFF);
    out.push_back((v >> 8) & 0xFF);
}
void put32(std::vector<unsigned char>& out, unsigned v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

// A short silent WAV: enough for any loader.
void writeWav(const std::string& path) {
    std::vector<unsigned char> out;
    const unsigned samples = 64;
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    put32(out, 36 + samples * 2);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put32(out, 16);
    put16(out, 1);
    put16(out, 1);
    put32(out, 22050);
    put32(out, 22050 * 2);
    put16(out, 2);
    put16(out, 16);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    put32(out, samples * 2);
    out.insert(out.end(), samples * 2, 0);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(out.data()), out.size());
}

constexpr int kKeyCodes[8] = {0xC8, 0xD0, 0xCB, 0xCD, 0x2C, 0x2D, 0x2E, 0x2F};

int countPlays(int handle) {
    int plays = 0;
    for (const kit::headless::SoundCall& call : kit::headless::soundCalls()) {
        if (call.op == "play" && call.handle == handle && handle != -1) {
            ++plays;
        }
    }
    return plays;
}

void makeSounds() {
    std::filesystem::create_directories("se");
    std::filesystem::create_directories("bgm");
    for (const char* name : {"arrival", "cursor", "decide", "erese_combo", "erese", "fix", "quorvel",
                             "levelup", "spin", "shutout"}) {
        writeWav(std::string("se/") + name + ".wav");
    }
    for (const char* name :
         {"title", "modeselect", "soloplay", "gameover", "multiplay", "clear", "score", "hiscore",
          "solo_over200", "solo_over400", "solo_over600", "solo_over800", "solo_over900"}) {
        writeWav(std::string("bgm/") + name + ".mp3");
    }
}

}  // namespace

void writePicture(const std::string& path, int width, int height,
                  const std::function<std::uint32_t(int x, int y)>& colour) {
    std::vector<std::uint32_t> pixels;
    pixels.reserve(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            pixels.push_back(colour(x, y));
        }
    }
    test::writeBmp(path, width, height, pixels);
}

void writeSolidBmp(const std::string& path, int width, int height, std::uint32_t colour) {
    writePicture(path, width, height, [colour](int, int) { return colour; });
}

SceneRig::SceneRig(SceneId first, bool makeSoundFiles) {
    if (makeSoundFiles) {
        makeSounds();
    }
    keyboardState = KeyboardState{};
    kit::selectBackend(kit::Backend::Headless);
    app_ = std::make_unique<Application>(createScene);
    loadSounds();
    app_->sceneRequest = static_cast<int>(first);
}

SceneRig::~SceneRig() {
    app_.reset();
    kit::end();
    keyboardState = KeyboardState{};
}

void SceneRig::hold(int bits) {
    for (int i = 0; i < 8; ++i) {
        kit::headless::setKey(kKeyCodes[i], (bits & (1 << i)) != 0);
    }
}

void SceneRig::frame() { app_->runFrame(); }

int SceneRig::runUntilSceneChanges(int limit) {
    int frames = 0;
    while (frames < limit) {
        frame();
        ++frames;
        if (app_->sceneRequest != app_->currentScene) {
            break;
        }
    }
    return frames;
}

std::uint32_t SceneRig::shown(int x, int y) {
    int w = kit::headless::screenWidth();
    int h = kit::headless::screenHeight();
    const std::vector<std::uint32_t>& frame = kit::headless::presentedFrame();
    if (x < 0 || y < 0 || x >= w || y >= h || frame.size() < static_cast<std::size_t>(w * h)) {
        return 0;
    }
    return frame[y * w + x] & 0xFFFFFF;
}

int SceneRig::sePlays(int se) { return countPlays(seHandles[se]); }
int SceneRig::bgmPlays(int bgm) { return countPlays(bgmHandles[bgm]); }
