// The frame loop and scene switching, run frame by frame on the headless kit
// with scenes that record what happens to them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kit/Headless.h"
#include "kit/Kit.h"
#include "shell/Application.h"
#include "shell/Mode.h"
#include "support/HeadlessKit.h"

namespace {

// What the test scenes did, in order, and what they do in their updates.
std::vector<std::string> events;
std::function<void(Mode&, int id)> onUpdate;

class RecordingScene : public Mode {
public:
    explicit RecordingScene(int sceneId) : id(sceneId) { events.push_back("create " + std::to_string(id)); }
    ~RecordingScene() override { events.push_back("destroy " + std::to_string(id)); }
    void update() override {
        counter += 1;
        events.push_back("update " + std::to_string(id) + " #" + std::to_string(counter));
        if (onUpdate) {
            onUpdate(*this, id);
        }
    }
    int id;
};

std::unique_ptr<Mode> makeRecordingScene(int sceneId) { return std::make_unique<RecordingScene>(sceneId); }

class FrameLoop : public testing::Test {
protected:
    FrameLoop() : fixture(false) {
        events.clear();
        onUpdate = nullptr;
    }
    ~FrameLoop() override { onUpdate = nullptr; }
    test::HeadlessKit fixture;
};

using Events = std::vector<std::string>;

TEST_F(FrameLoop, FirstFrameCreatesTheLogoSceneAndUpdatesItThen) {
    Application app(makeRecordingScene);
    EXPECT_TRUE(kit::isStarted());
    EXPECT_EQ(kit::headless::presentCount(), 1) << "\"Now Loading...\" is presented by the constructor";
    EXPECT_TRUE(events.empty()) << "the placeholder is a plain Mode";
    EXPECT_EQ(app.currentScene, -1);
    app.runFrame();
    EXPECT_EQ(events, (Events{"create 0", "update 0 #1"}));
    EXPECT_EQ(app.currentScene, 0);
    EXPECT_EQ(kit::headless::presentCount(), 2);
}

TEST_F(FrameLoop, ARequestTakesEffectAtTheStartOfTheNextFrame) {
    onUpdate = [](Mode& scene, int id) {
        if (id == 0 && scene.counter == 2) {
            *scene.sceneRequest = 3;
        }
    };
    Application app(makeRecordingScene);
    app.runFrame();
    app.runFrame();
    EXPECT_EQ(app.currentScene, 0) << "the requesting frame is finished by the old scene";
    EXPECT_EQ(app.sceneRequest, 3);
    app.runFrame();
    EXPECT_EQ(events,
              (Events{"create 0", "update 0 #1", "update 0 #2", "destroy 0", "create 3", "update 3 #1"}));
    EXPECT_EQ(app.currentScene, 3);
}

TEST_F(FrameLoop, RequestingTheRunningSceneChangesNothing) {
    onUpdate = [](Mode& scene, int) {
        scene.state = 7;
        *scene.sceneRequest = 0;
    };
    Application app(makeRecordingScene);
    for (int i = 0; i < 3; ++i) {
        app.runFrame();
    }
    EXPECT_EQ(events, (Events{"create 0", "update 0 #1", "update 0 #2", "update 0 #3"}));
    EXPECT_EQ(app.currentMode->counter, 3);
    EXPECT_EQ(app.currentMode->state, 7);
}

TEST_F(FrameLoop, OfTwoRequestsInOneUpdateTheLastWins) {
    onUpdate = [](Mode& scene, int id) {
        if (id == 0) {
            *scene.sceneRequest = 2;
            *scene.sceneRequest = 5;
        }
    };
    Application app(makeRecordingScene);
    app.runFrame();
    app.runFrame();
    EXPECT_EQ(events, (Events{"create 0", "update 0 #1", "destroy 0", "create 5", "update 5 #1"}));
}

TEST_F(FrameLoop, WithoutAFactoryEverySceneIsTheBaseMode) {
    Application app;
    app.runFrame();
    app.runFrame();
    EXPECT_EQ(app.currentScene, 0);
    EXPECT_EQ(app.currentMode->counter, 2);
    for (int slot : {0, 2, 9, 32}) {
        EXPECT_EQ(app.images[slot], -1) << "no image files in the scratch folder";
    }
}

TEST_F(FrameLoop, TheGameRunsUntilQuitAndEndsTheKit) {
    onUpdate = [](Mode& scene, int) {
        if (scene.counter == 4) {
            kit::headless::requestQuit();
        }
    };
    EXPECT_EQ(runGame(makeRecordingScene), 0);
    EXPECT_FALSE(kit::isStarted());
    EXPECT_EQ(events,
              (Events{"create 0", "update 0 #1", "update 0 #2", "update 0 #3", "update 0 #4", "destroy 0"}))
        << "the loop stops before the next frame";
}

}  // namespace
