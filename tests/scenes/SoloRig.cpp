#include "SoloRig.h"

#include "kit/Headless.h"

SoloRig::SoloRig(const std::function<void()>& prepare)
    : SceneRig(SceneId::Logo, [&prepare] {
          if (prepare) {
              prepare();
          }
          kit::headless::setTickCount(123456);
      }) {}

bool SoloRig::enterSoloFromTitle() {
    // Button1 goes down and up on alternate frames: each down is a press.
    bool down = false;
    for (int n = 0; n < 2000 && currentScene() != static_cast<int>(SceneId::SoloPlay); ++n) {
        down = !down;
        hold(down ? keys::Button1 : 0);
        frame();
    }
    hold(0);
    return currentScene() == static_cast<int>(SceneId::SoloPlay);
}

bool SoloRig::reachDifficultyMenu() {
    return enterSoloFromTitle() &&
           runUntil([&] { return solo() != nullptr && solo()->state == SoloPlay::DifficultyMenu; }, 100);
}

bool SoloRig::startGame(int downs) {
    if (!reachDifficultyMenu()) {
        return false;
    }
    for (int i = 0; i < downs; ++i) {
        tap(keys::Down);
    }
    tap(keys::Button1);
    return runUntil([&] { return solo()->state == SoloPlay::Play; }, 200);
}

bool SoloRig::topOut() {
    // Up, the hard drop, goes down and up on alternate frames.
    bool down = false;
    for (int n = 0; n < 20000 && solo()->state == SoloPlay::Play; ++n) {
        down = !down;
        hold(down ? keys::Up : 0);
        frame();
    }
    hold(0);
    return solo()->state == SoloPlay::Shutter;
}

int SoloRig::framesInState(int limit) {
    const int current = solo()->state;
    int count = 0;
    while (count < limit && solo() != nullptr && solo()->state == current) {
        frame();
        ++count;
    }
    return count;
}

std::string SoloRig::rankingText(int high, int step) {
    std::string text;
    for (int i = 0; i < 10; ++i) {
        text += std::to_string(high - step * i) + " 3600 100 CPU\n";
    }
    return text;
}

std::vector<std::string> SoloRig::lines(const std::string& text) {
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

void SoloPartTest::SetUp() {
    game = std::make_unique<SoloRig>();
    solo = std::make_unique<SoloPlay>();
    Application& app = game->app();
    solo->init(&app.sceneRequest, &app.graphics, app.images, &app.input);
    solo->state = state_;
}
