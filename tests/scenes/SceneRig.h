// Runs the real Application frame by frame on the headless kit, in a scratch
// folder, starting at a chosen scene, with player 0's keys scripted per frame
// and the presented picture readable.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "shell/Application.h"
#include "shell/SceneId.h"
#include "support/HeadlessKit.h"

// A 24-bit BMP whose pixel (x, y) is colour(x, y) as 0xRRGGBB.
void writePicture(const std::string& path, int width, int height,
                  const std::function<std::uint32_t(int x, int y)>& colour);
// One colour everywhere.
void writeSolidBmp(const std::string& path, int width, int height, std::uint32_t colour);

class SceneRig {
public:
    // Makes stand-in sound files (so every sound handle is valid) in the
    // current folder unless told not to (when the folder links the game's own
    // files), starts the headless kit through the Application and asks for the
    // first scene. Write the images under "./image" before this.
    explicit SceneRig(SceneId first, bool makeSoundFiles = true);
    ~SceneRig();
    SceneRig(const SceneRig&) = delete;
    SceneRig& operator=(const SceneRig&) = delete;

    // Player 0's keyboard for the next frames: the InputBit bits held.
    void hold(int bits);
    // One frame of the frame loop.
    void frame();
    // Frames until the scene number changes at the start of a frame (the
    // frame that first runs the new scene is not run); returns how many ran.
    int runUntilSceneChanges(int limit = 10000);

    Application& app() { return *app_; }
    int currentScene() const { return app_->currentScene; }
    int request() const { return app_->sceneRequest; }
    template <class Scene>
    Scene* scene() {
        return dynamic_cast<Scene*>(app_->currentMode.get());
    }

    // The presented picture's pixel as 0xRRGGBB (0 outside the screen).
    static std::uint32_t shown(int x, int y);
    // Sound plays of an effect or a music slot since the rig started.
    static int sePlays(int se);
    static int bgmPlays(int bgm);

private:
    std::unique_ptr<Application> app_;
};
