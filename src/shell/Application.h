// The one application object: owns the drawing object, the input object,
// the image table and the running scene, and runs one frame at a time.
#pragma once

#include <memory>

#include "shell/Graphics.h"
#include "shell/ImageId.h"
#include "shell/Input.h"
#include "shell/Mode.h"

// Creates the scene of a SceneId. The entry point hands the scenes' own
// factory to the Application; without one every number creates the base Mode.
using SceneMaker = std::unique_ptr<Mode> (*)(int sceneId);

// The two window settings as the entry point read them.
extern bool windowFullScreen;
extern int windowZoom;

class Application {
public:
    explicit Application(SceneMaker makeScene = nullptr);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    void runFrame();
    void switchScene();

    Graphics graphics;
    // The running scene; a scene is destroyed through this Mode pointer.
    std::unique_ptr<Mode> currentMode;
    Input input;
    int images[kImageTableSize];
    int sceneRequest;
    int currentScene;

private:
    SceneMaker makeScene_;
};

// Reads "FullScreen" and "Zoom" of section "Window" into the two settings.
void readWindowSettings();
// Where a run takes the game's files from: the working folder as it is (the
// tests, which run the game in folders of their own), or the game's folder
// as enterGameFolder finds it (the program a player starts).
enum class FilesFrom { WorkingFolder, GameFolder };
// The entry point's whole run: the game's folder (when asked for), the
// window settings, the 250 ms wait, the Application, the sounds, the frame
// loop until quit, the end. Returns the exit code: 0 after a quit (also one
// during loading), 1 when the game's files were not found, the kit could not
// start or memory ran out (said on standard error).
int runGame(SceneMaker makeScene, FilesFrom files = FilesFrom::WorkingFolder);

// Resizes a window so that its client area gets the new size. Part of the
// game's design, kept though nothing calls it.
int resizeWindowForClient(void* window, int clientWidth, int clientHeight, int newWidth, int newHeight);
// Calls counted per second of the tick count. Part of the game's design, kept
// though nothing calls it.
int countFramesPerSecond();
