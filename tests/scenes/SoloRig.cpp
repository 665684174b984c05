/*
 * Drives the solo game from the logo through the title, difficulty menu, countdown and play to a
 * top-out by holding keys frame by frame, and builds the scene that part tests drive directly.
 * Each step calls the one before it, so startGame always starts again from the logo.
 */
#include "SoloRig.h"

#include "shell/Manifest.h"
#include "support/headless/Headless.h"

SoloRig::SoloRig(const std::function<void()>& prepare)
    : SceneRig(SceneId::Logo, [&prepare] {
          if (prepare) {
              prepare();
          }
          // Set after prepare, so every run starts from the same tick count.
          kit::headless::setTickCount(123456);
      }) {}

void SoloRig::pressEveryOtherFrame(int key, int limit, const std::function<bool()>& done) {
    bool down = false;
    // done is checked before each frame, so a done that already holds runs no frame; down flips
    // first, so the key goes down on frames 1, 3, 5 and is up between them.
    for (int n = 0; n < limit && !done(); ++n) {
        down = !down;
        hold(down ? key : 0);
        frame();
    }
    hold(0);
}

bool SoloRig::enterSoloFromTitle() {
    // Each down of Button1 is a press.
    pressEveryOtherFrame(keys::Button1, 2000,
                         [&] { return currentScene() == static_cast<int>(SceneId::SoloPlay); });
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
    // Up is the hard drop.
    pressEveryOtherFrame(keys::Up, 20000, [&] { return solo()->state != SoloPlay::Play; });
    // Any state after play other than Shutter counts as failure.
    return solo()->state == SoloPlay::Shutter;
}

int SoloRig::framesInState(int limit) {
    const int current = solo()->state;
    int count = 0;
    // A scene change can leave solo() null, which ends the count.
    while (count < limit && solo() != nullptr && solo()->state == current) {
        frame();
        ++count;
    }
    return count;
}

std::string SoloRig::rankingText(int high, int step) {
    std::string text;
    // For example, rankingText(5000, 1000) gives scores 5000, 4000, down to -4000.
    for (int i = 0; i < 10; ++i) {
        text += std::to_string(high - step * i) + " 3600 100 CPU\n";
    }
    return text;
}

void SoloRig::writeEveryRanking(const std::string& text) {
    for (const char* file : kRankingFiles) {
        test::writeFile(file, text);
    }
}

void SoloPartTest::SetUp() {
    game = std::make_unique<SoloRig>();
    solo = std::make_unique<SoloPlay>();
    Application& app = game->app();
    solo->init(&app.sceneRequest, &app.graphics, app.images, &app.input);
    // Set after init, so this replaces whatever state init leaves.
    solo->state = state_;
}
