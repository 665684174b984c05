// The frame loop and scene switching, run frame by frame on the headless kit
// with scenes that record what happens to them.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "kit/Kit.h"
#include "kit/files/InstanceLock.h"
#include "shell/Application.h"
#include "shell/Manifest.h"
#include "shell/Mode.h"
#include "support/ChildProcess.h"
#include "support/HeadlessKit.h"
#include "support/headless/Headless.h"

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

// A second copy started in a folder where another copy holds the lock: the
// kit refuses to start, and nothing is loaded, drawn, cleared or presented
// after that; the run ends with code 1 and the one reason on standard error.
// It runs in a process of its own, as a second copy does. Without an earlier
// start the back buffer has no pixels at all (what the sanitizer pass
// watches); after one, its picture stays as it was.
TEST_F(FrameLoop, ASecondCopyInTheSameFolderNeitherStartsNorDraws) {
    for (bool earlierRun : {false, true}) {
        SCOPED_TRACE(earlierRun ? "a picture left by an earlier run" : "no start before");
        test::HeadlessKit folder(false);
        kit::InstanceLock firstCopy;
        ASSERT_EQ(firstCopy.acquire("lumbara.lock"), kit::InstanceLock::Outcome::Taken);
        test::ChildOutcome out = test::runChild([earlierRun] {
            if (earlierRun) {
                kit::start();
                test::writeBmp("dot.bmp", 1, 1, {0x808080});
                kit::drawImage(5, 7, kit::loadImage("dot.bmp"), true);
                kit::end();
            }
            const std::uint32_t picture = kit::headless::pixel(5, 7);
            const long presents = kit::headless::presentCount();
            kit::headless::useInstanceLock(true);
            int code = runGame(makeRecordingScene);
            if (kit::isStarted()) {
                test::childFault("the kit started");
            }
            if (kit::headless::pixel(5, 7) != picture) {
                test::childFault("the back buffer was drawn on or cleared");
            }
            if (kit::headless::presentCount() != presents) {
                test::childFault("a picture was presented");
            }
            if (!events.empty()) {
                test::childFault("a scene was made");
            }
            return code;
        });
        EXPECT_TRUE(out.exited) << out.output;
        EXPECT_EQ(out.code, 1) << out.output;
        EXPECT_EQ(test::lines(out.output).size(), 1u) << out.output;
        EXPECT_EQ(test::linesWith(out.output, "already running"), 1) << out.output;
    }
}

// The files the game loads, in its order: the images, the effects, then the
// music.
std::vector<std::string> loadOrder() {
    std::vector<std::string> paths;
    for (const ImageFile& file : kImageFiles) {
        paths.push_back(file.path);
    }
    for (const char* path : kSeFiles) {
        paths.push_back(path);
    }
    for (const BgmFile& file : kBgmFiles) {
        if (file.path != nullptr) {
            paths.push_back(file.path);
        }
    }
    return paths;
}

// The files the run tried to load, in order: every image and sound file is
// missing in the scratch folder, so the kit names each one it tried.
std::vector<std::string> filesTried() {
    std::vector<std::string> tried;
    for (const std::string& line : kit::headless::logLines()) {
        std::size_t start = line.find("./");
        if (start != std::string::npos && (line.rfind("image ", 0) == 0 || line.rfind("sound: ", 0) == 0)) {
            tried.push_back(line.substr(start, line.find_first_of(":\"", start) - start));
        }
    }
    return tried;
}

// A quit asked while a file loads (a signal, the window closed): that file
// ends its load, no other file is loaded, the frame loop is not entered and
// the run ends with code 0. "Now Loading..." is shown only once every image
// is in.
TEST_F(FrameLoop, AQuitWhileLoadingStopsAtTheNextFileAndRunsNoFrame) {
    struct Case {
        const char* loading;
        long presents;
    };
    const std::vector<std::string> order = loadOrder();
    for (const Case& c :
         {Case{"./image/rank.bmp", 0}, Case{"./image/title.bmp", 0}, Case{"./se/decide.wav", 1},
          Case{"./bgm/modeselect.mp3", 1}, Case{"./bgm/solo_over900.mp3", 1}}) {
        SCOPED_TRACE(std::string("quit while ") + c.loading + " loads");
        test::HeadlessKit folder(false);
        events.clear();
        kit::headless::requestQuitWhileLoading(c.loading);
        testing::internal::CaptureStderr();
        int code = runGame(makeRecordingScene);
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(code, 0);
        auto last = std::find(order.begin(), order.end(), c.loading);
        ASSERT_NE(last, order.end());
        EXPECT_EQ(filesTried(), std::vector<std::string>(order.begin(), last + 1));
        EXPECT_EQ(kit::headless::presentCount(), c.presents);
        EXPECT_TRUE(events.empty()) << "no frame runs";
    }
}

// Memory running out ends the run with one line that says so and code 1,
// the kit ended, instead of an abort.
TEST_F(FrameLoop, MemoryRunningOutEndsTheRunWithCode1) {
    onUpdate = [](Mode& scene, int) {
        if (scene.counter == 3) {
            throw std::bad_alloc();
        }
    };
    testing::internal::CaptureStderr();
    int code = runGame(makeRecordingScene);
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 1);
    EXPECT_EQ(test::linesWith(said, "memory ran out"), 1) << said;
    ASSERT_FALSE(said.empty());
    EXPECT_EQ(test::linesWith(test::lines(said).back(), "memory ran out"), 1) << "said last: " << said;
    EXPECT_FALSE(kit::isStarted());
    EXPECT_EQ(events, (Events{"create 0", "update 0 #1", "update 0 #2", "update 0 #3", "destroy 0"}));
}

}  // namespace
