// The whole program on the headless kit, stepped frame by frame by a test:
// the real Application with the scenes' factory, the first scene chosen,
// the players' input scripted, and the sound record and the presented
// picture readable. SoloRig and MultiRig add the steps of their scenes.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shell/Application.h"
#include "shell/ImageId.h"
#include "shell/Input.h"
#include "shell/SceneId.h"
#include "shell/Sound.h"
#include "support/HeadlessKit.h"

// The players' input bits by name.
namespace keys {
constexpr int Up = bit(InputBit::Up);
constexpr int Down = bit(InputBit::Down);
constexpr int Left = bit(InputBit::Left);
constexpr int Right = bit(InputBit::Right);
constexpr int Button1 = bit(InputBit::Button1);
constexpr int Button2 = bit(InputBit::Button2);
}  // namespace keys

// A 24-bit BMP whose pixel (x, y) is colour(x, y) as 0xRRGGBB.
void writePicture(const std::string& path, int width, int height,
                  const std::function<std::uint32_t(int x, int y)>& colour);
// One colour everywhere.
void writeSolidBmp(const std::string& path, int width, int height, std::uint32_t colour);

class QuorvelCtrl;

// A rectangle cut from an image.
struct Rect {
    int x, y, w, h;
};

class SceneRig {
public:
    // Runs in the current folder: a scratch folder that the test made (a
    // test::HeadlessKit) and filled with the pictures its scenes draw;
    // stand-in sound files are written where it has none. The first frame
    // runs the scene first.
    explicit SceneRig(SceneId first);
    // Runs in a scratch folder of its own: the runtime folder's images linked,
    // its data files copied (the game may rewrite the rankings), stand-in
    // sounds and no settings file. prepare runs there before the program
    // starts (to write ranking or settings files, or to plug in joypads).
    SceneRig(SceneId first, const std::function<void()>& prepare);
    ~SceneRig();
    SceneRig(const SceneRig&) = delete;
    SceneRig& operator=(const SceneRig&) = delete;

    Application& app() { return *app_; }
    // The running scene when it is a Scene, else null.
    template <class Scene>
    Scene* scene() {
        return dynamic_cast<Scene*>(app_->currentMode.get());
    }
    int currentScene() const { return app_->currentScene; }
    int request() const { return app_->sceneRequest; }

    // ---- Frames ----
    void frame();
    void frames(int n);
    // Runs frames, at least one, until done() holds after a frame; false,
    // and a test failure, when it does not within limit frames.
    bool runUntil(const std::function<bool()>& done, int limit);
    // Frames until the scene number changes at the start of a frame (the
    // frame that first runs the new scene is not run); returns how many ran.
    int runUntilSceneChanges(int limit = 10000);

    // ---- Input ----
    // The bits (keys::) that a player holds from the next frame on. Player 0
    // is the keyboard; player p of 1 to 3 is headless joypad p - 1, which
    // the settings file must give to that player (MultiRig's does).
    void hold(int bits, int player = 0);
    int held(int player) const { return held_[player]; }
    // One frame in which the players hold these bits besides what they hold
    // already; then the bits are let go (no frame runs after).
    void press(int bits, const std::vector<int>& players = {0});
    // A press by player 0, then one frame without it.
    void tap(int bits);

    // ---- The well ----
    // Sets every cell of rows firstRow to lastRow of the well to
    // colour(column, row) (0: empty).
    static void fillRows(QuorvelCtrl& ctrl, int firstRow, int lastRow,
                         const std::function<int(int column, int row)>& colour);
    // Makes the well that player steers lock its falling piece at the bottom
    // with rows full rows (cells coloured by colour) standing at the top of
    // the well, so that the lock clears exactly that many rows: waits for a
    // fresh piece, hard-drops it, lays the rows and holds Down until the
    // well is in its locked state, before the frame in which it reads the
    // lock. The other players keep their input. False when a step did not
    // come in time.
    bool lockOverRows(QuorvelCtrl& ctrl, int player, int rows,
                      const std::function<int(int column, int row)>& colour);

    // ---- Sound ----
    // Forgets the sound calls so far: plays counts from here (and from the
    // start of the rig).
    static void markSounds();
    static int plays(SeId id);
    static int plays(BgmId id);

    // ---- Picture ----
    // The presented picture's pixel as 0xRRGGBB (0 outside the screen).
    static std::uint32_t shown(int x, int y);
    // Draws something on the (cleared) back buffer between two frames, keeps
    // its pixels and clears the buffer again; the next frame is not affected.
    static std::vector<std::uint32_t> reference(const std::function<void()>& draw);
    // The pixels that the reference drew (not black) and the presented
    // picture does not show; drawn, when given, receives how many it drew.
    static int mismatches(const std::vector<std::uint32_t>& ref, int* drawn = nullptr);
    // Whether the presented picture shows the text at (x, y) in the 8 x 8
    // font.
    bool showsText(int x, int y, const char* text);
    // The same in a font of w x h cells, w + spacing apart.
    bool showsTextEx(ImageId font, int x, int y, int w, int h, int spacing, const char* text);
    // Whether the rectangle of the image stands opaque at (x, y).
    bool showsSprite(ImageId image, Rect r, int x, int y);

private:
    void start(SceneId first);
    // Whether draw, made on the cleared back buffer, draws something and the
    // presented picture shows all of it.
    bool showsDrawing(const std::function<void()>& draw);

    std::optional<test::HeadlessKit> folder_;
    std::unique_ptr<Application> app_;
    int held_[4] = {0, 0, 0, 0};
};
