#include "shell/Application.h"

#include <new>

#include "kit/Kit.h"
#include "shell/GameFolder.h"
#include "shell/Manifest.h"
#include "shell/Mode.h"
#include "shell/SaveFolders.h"
#include "shell/SceneId.h"
#include "shell/Settings.h"
#include "shell/Sound.h"
#include "shell/Text.h"

bool windowFullScreen = false;
int windowZoom = 0;

Application::Application(SceneMaker makeScene)
    : graphics(), currentMode(), input(), images{}, sceneRequest(0), currentScene(-1), makeScene_(makeScene) {
    for (int& handle : images) {
        handle = -1;
    }
    sceneRequest = static_cast<int>(SceneId::Logo);
    currentScene = -1;
    currentMode = std::make_unique<Mode>();
    currentMode->init(&sceneRequest, &graphics, images, &input);
    // Where the kit did not start (it has said why: no display, or another
    // copy runs in this folder) nothing loads and nothing is drawn: every
    // handle stays -1, and runGame ends the run before the first frame.
    if (!graphics.init(windowFullScreen, windowZoom, 320, 240)) {
        return;
    }
    // A quit asked while the images load (a signal, the window closed) is
    // heeded between files; the run then ends without showing anything.
    for (const ImageFile& file : kImageFiles) {
        if (kit::quitRequested()) {
            return;
        }
        images[static_cast<int>(file.slot)] = graphics.loadImage(file.path);
    }
    drawText(8, 8, &graphics, images[img(ImageId::Font)], "Now Loading...");
    graphics.endFrame();
}

// The scene goes first, before the input and the drawing object it points at.
Application::~Application() { currentMode.reset(); }

void Application::runFrame() {
    graphics.beginFrame(1);
    input.update();
    if (sceneRequest != currentScene) {
        switchScene();
    }
    currentScene = sceneRequest;
    currentMode->update();
    graphics.endFrame();
}

void Application::switchScene() {
    // The old scene is destroyed before the new one is created.
    currentMode.reset();
    if (makeScene_ != nullptr) {
        currentMode = makeScene_(sceneRequest);
    }
    if (currentMode == nullptr) {
        currentMode = std::make_unique<Mode>();
    }
    currentMode->init(&sceneRequest, &graphics, images, &input);
}

void readWindowSettings() {
    const Settings settings = readSettings();
    windowFullScreen = settings.fullScreen != 0;
    windowZoom = settings.zoom;
}

namespace {

int runUntilQuit(SceneMaker makeScene, const kit::FilesFolder* gameFolder) {
    readWindowSettings();
    kit::waitMilliseconds(250);
    int exitCode = 0;
    {
        // gctrl: the entry point's name for the one application object.
        Application gctrl(makeScene);
        if (!kit::isStarted()) {
            // The kit could not start (no display, or another copy runs); the
            // kit has said why on standard error.
            exitCode = 1;
        } else {
            if (gameFolder != nullptr) {
                logGameFolder(*gameFolder);
            }
            reportUnsavableFolders();
            loadSounds();
            // A quit asked while loading ends the run here: the loop is not
            // entered.
            while (kit::processMessages() != -1) {
                gctrl.runFrame();
            }
        }
        kit::end();
    }
    return exitCode;
}

}  // namespace

int runGame(SceneMaker makeScene, FilesFrom files) {
    kit::catchQuitSignals();
    try {
        // Before anything is read or written: the settings, the lock and
        // the log all lie in the folder chosen here.
        kit::FilesFolder gameFolder;
        if (files == FilesFrom::GameFolder) {
            gameFolder = enterGameFolder();
            if (gameFolder.where == kit::FilesFolder::Where::Nowhere) {
                return 1;
            }
        }
        return runUntilQuit(makeScene, files == FilesFrom::GameFolder ? &gameFolder : nullptr);
    } catch (const std::bad_alloc&) {
        // The Application is gone by now; the kit's end releases the images
        // and sounds, and the report is made with the memory they give back.
        kit::end();
        kit::report("memory ran out; the game cannot go on");
        return 1;
    }
}

int resizeWindowForClient(void* window, int clientWidth, int clientHeight, int newWidth, int newHeight) {
    // The kit sizes its own window from "Zoom"; there is no platform window
    // to move here, so this keeps only its result.
    (void)window;
    (void)clientWidth;
    (void)clientHeight;
    (void)newWidth;
    (void)newHeight;
    return 0;
}

int countFramesPerSecond() {
    static int count = 0;
    static int result = 0;
    static unsigned int lastSecond = 0;
    static bool started = false;
    unsigned int second = kit::tickCount() / 1000;
    if (!started) {
        started = true;
        lastSecond = second;
    } else if (second != lastSecond) {
        lastSecond = second;
        result = count;
        count = 0;
    }
    count += 1;
    return result;
}
