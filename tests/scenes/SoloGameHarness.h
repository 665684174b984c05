// The whole program on the headless kit, in a scratch copy of the runtime
// folder: the images are linked, "Data" is copied so that the ranking files
// can be rewritten without touching the runtime folder, and the sounds are
// stand-ins. A test steps it frame by frame, sets
// keys and reads the scene, the sound record and the screen.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kit/Headless.h"
#include "kit/Kit.h"
#include "scenes/SceneFactory.h"
#include "scenes/SoloPlay.h"
#include "shell/Application.h"
#include "shell/SceneId.h"
#include "shell/Sound.h"
#include "support/HeadlessKit.h"

// Key codes of the keyboard table: Z, X, C, V are the four buttons.
namespace keys {
constexpr int Up = 0xC8;
constexpr int Down = 0xD0;
constexpr int Left = 0xCB;
constexpr int Right = 0xCD;
constexpr int Button1 = 0x2C;
constexpr int Button2 = 0x2D;
}  // namespace keys

// Every sound file the game loads.
inline constexpr const char* kSoundFiles[] = {
    "se/arrival.wav",       "se/cursor.wav",        "se/decide.wav",        "se/erese_combo.wav",
    "se/erese.wav",         "se/fix.wav",           "se/quorvel.wav",       "se/levelup.wav",
    "se/spin.wav",          "se/shutout.wav",       "bgm/hiscore.mp3",      "bgm/title.mp3",
    "bgm/modeselect.mp3",   "bgm/soloplay.mp3",     "bgm/gameover.mp3",     "bgm/multiplay.mp3",
    "bgm/clear.mp3",        "bgm/score.mp3",        "bgm/solo_over200.mp3", "bgm/solo_over400.mp3",
    "bgm/solo_over600.mp3", "bgm/solo_over800.mp3", "bgm/solo_over900.mp3",
};

class SoloGameHarness {
public:
    // prepare runs in the scratch folder before the program starts (to write
    // ranking files, for example).
    explicit SoloGameHarness(const std::function<void()>& prepare = {}) : kit_(false) {
        namespace fs = std::filesystem;
        const fs::path game = LUMBARA_GAME_DIR;
        const fs::path folder = kit_.folder();
        fs::create_directory_symlink(game / "image", folder / "image");
        fs::copy(game / "Data", folder / "Data", fs::copy_options::recursive);
        // The headless kit loads any readable file as a sound and records
        // its plays, so stand-ins serve for the effects and the music.
        for (const char* sound : kSoundFiles) {
            test::writeFile(sound, "stand-in");
        }
        if (prepare) {
            prepare();
        }
        kit::headless::setTickCount(123456);
        readWindowSettings();
        app_ = std::make_unique<Application>(createScene);
        loadSounds();
    }

    ~SoloGameHarness() {
        kit::end();
        app_.reset();
    }

    SoloGameHarness(const SoloGameHarness&) = delete;
    SoloGameHarness& operator=(const SoloGameHarness&) = delete;

    Application& app() { return *app_; }

    void frame() { app_->runFrame(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            frame();
        }
    }

    // The running scene when it is the solo game, else null.
    SoloPlay* solo() {
        if (app_->currentScene != static_cast<int>(SceneId::SoloPlay)) {
            return nullptr;
        }
        return dynamic_cast<SoloPlay*>(app_->currentMode.get());
    }

    static void key(int code, bool down) { kit::headless::setKey(code, down); }
    // One frame with the key down, then one with it up: one press.
    void tap(int code) {
        key(code, true);
        frame();
        key(code, false);
        frame();
    }

    // Runs frames until the condition holds (checked before each frame);
    // false when it did not within limit frames.
    bool runUntil(const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (done()) {
                return true;
            }
            frame();
        }
        return done();
    }

    // Taps Button1 from the logo on until the title hands over to the solo
    // game; the first solo frame has run when it returns true.
    bool enterSoloFromTitle() {
        bool down = false;
        bool entered = runUntil(
            [&] {
                down = !down && app_->currentScene != static_cast<int>(SceneId::SoloPlay);
                key(keys::Button1, down);
                return app_->currentScene == static_cast<int>(SceneId::SoloPlay);
            },
            2000);
        key(keys::Button1, false);
        return entered;
    }

    // From the logo to the difficulty menu's first frame.
    bool reachDifficultyMenu() {
        return enterSoloFromTitle() &&
               runUntil([&] { return solo() != nullptr && solo()->state == SoloPlay::DifficultyMenu; }, 100);
    }

    // Moves the menu cursor down by downs, chooses, and runs the countdown
    // into the first play frame (the first step of the well).
    bool startGame(int downs) {
        if (!reachDifficultyMenu()) {
            return false;
        }
        for (int i = 0; i < downs; ++i) {
            tap(keys::Down);
        }
        tap(keys::Button1);
        return runUntil([&] { return solo()->state == SoloPlay::Play; }, 200);
    }

    // Hard-drops pieces until the well tops out: the frame of the top-out
    // has run when it returns true.
    bool topOut() {
        bool down = false;
        bool done = runUntil(
            [&] {
                down = !down;
                key(keys::Up, down);
                return solo()->state != SoloPlay::Play;
            },
            20000);
        key(keys::Up, false);
        return done && solo()->state == SoloPlay::Shutter;
    }

    // Frames the scene stays in its current state (the frame that leaves it
    // included).
    int framesInState(int limit = 5000) {
        const int current = solo()->state;
        int count = 0;
        while (count < limit && solo() != nullptr && solo()->state == current) {
            frame();
            ++count;
        }
        return count;
    }

    // The sound record from here on.
    void markSounds() { soundMark_ = kit::headless::soundCalls().size(); }
    // Plays of an effect since the mark.
    int plays(SeId id) const { return playsOf(seHandles[static_cast<int>(id)]); }
    // Plays of a music since the mark.
    int plays(BgmId id) const { return playsOf(bgmHandles[static_cast<int>(id)]); }

    // Ten ranking lines, best first, from score high downward by step.
    static std::string rankingText(int high, int step) {
        std::string text;
        for (int i = 0; i < 10; ++i) {
            text += std::to_string(high - step * i) + " 3600 100 CPU\n";
        }
        return text;
    }
    static std::vector<std::string> lines(const std::string& text) {
        std::vector<std::string> result;
        std::string::size_type start = 0;
        while (start < text.size()) {
            std::string::size_type end = text.find('\n', start);
            if (end == std::string::npos) {
                end = text.size();
            }
            result.push_back(text.substr(start, end - start));
            start = end + 1;
        }
        return result;
    }

private:
    int playsOf(int handle) const {
        const auto& calls = kit::headless::soundCalls();
        int count = 0;
        for (std::size_t i = soundMark_; i < calls.size(); ++i) {
            if (calls[i].op == "play" && calls[i].handle == handle && handle != -1) {
                ++count;
            }
        }
        return count;
    }

    test::HeadlessKit kit_;
    std::unique_ptr<Application> app_;
    std::size_t soundMark_ = 0;
};
