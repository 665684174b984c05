/*
 * Drives the real Application on the headless kit so a test can step it frame by frame. The
 * constructors prepare the folder and sound files, then start() builds the Application and asks
 * for the first scene, which the first frame switches to. Input goes through hold(), which keeps
 * each player's bits in held_ and passes them to the kit as keyboard keys or joypad masks.
 * Pictures are checked by drawing a reference on the cleared back buffer and comparing its
 * non-black pixels with the presented frame. Sounds are counted from the headless kit's record of
 * calls.
 */
#include "SceneRig.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "board/QuorvelCtrl.h"
#include "kit/Kit.h"
#include "scenes/SceneFactory.h"
#include "shell/Manifest.h"
#include "shell/Text.h"
#include "support/headless/Headless.h"

namespace fs = std::filesystem;

namespace {

// reference and mismatches index pixels by this fixed width, not by the kit's screen width.
constexpr int kScreenWidth = 320;
constexpr int kScreenHeight = 240;

void writeMissingSound(const char* path) {
    // Files that already exist are kept, and a null path is skipped.
    if (path != nullptr && !fs::exists(path)) {
        test::writeFile(path, "stand-in sound");
    }
}

// The headless kit loads any readable file as a sound and records its plays,
// so stand-ins serve for every effect and tune the game loads.
void writeMissingSounds() {
    for (const char* path : kSeFiles) {
        writeMissingSound(path);
    }
    for (const BgmFile& tune : kBgmFiles) {
        writeMissingSound(tune.path);
    }
}

// The joypad mask of the input bits: down, left, right and up in bits 0 to
// 3, the buttons from bit 4.
int joypadMask(int bits) {
    // For example, Left plus Button1 gives 0x02 | 0x10 = 0x12.
    int mask = 0;
    if ((bits & keys::Down) != 0) {
        mask |= 0x01;
    }
    if ((bits & keys::Left) != 0) {
        mask |= 0x02;
    }
    if ((bits & keys::Right) != 0) {
        mask |= 0x04;
    }
    if ((bits & keys::Up) != 0) {
        mask |= 0x08;
    }
    for (int b = 0; b < 4; ++b) {
        // Buttons are taken as four consecutive bits from Button1, so b = 0 to 3 lands on mask
        // bits 4 to 7.
        if ((bits & (keys::Button1 << b)) != 0) {
            mask |= 1 << (4 + b);
        }
    }
    return mask;
}

int playsOf(int handle) {
    // A handle of -1 is counted as no plays and also marks the test as failed.
    if (handle == -1) {
        ADD_FAILURE() << "the sound did not load";
        return 0;
    }
    int plays = 0;
    // Only "play" calls since the last markSounds count; other calls on the same handle are
    // ignored.
    for (const kit::headless::SoundCall& call : kit::headless::soundCalls()) {
        if (call.op == "play" && call.handle == handle) {
            ++plays;
        }
    }
    return plays;
}

}  // namespace

void writePicture(const std::string& path, int width, int height,
                  const std::function<std::uint32_t(int x, int y)>& colour) {
    std::vector<std::uint32_t> pixels;
    // The product is computed in std::size_t, not int.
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

SceneRig::SceneRig(SceneId first) { start(first); }

SceneRig::SceneRig(SceneId first, const std::function<void()>& prepare) {
    // Only this constructor owns a scratch folder; the other runs in whatever folder the test is
    // in.
    folder_.emplace(false);
    fs::create_directory_symlink(fs::path(LUMBARA_GAME_DIR) / "image", "image");
    test::copyGameData();
    // prepare runs before start() so that the settings and ranking files it writes are read at
    // startup.
    if (prepare) {
        prepare();
    }
    start(first);
}

void SceneRig::start(SceneId first) {
    writeMissingSounds();
    // Keys held by an earlier rig would otherwise carry over into this one.
    keyboardState = KeyboardState{};
    kit::headless::use();
    readWindowSettings();
    app_ = std::make_unique<Application>(createScene);
    loadSounds();
    // Only a request is set; the first frame changes currentScene and runs the scene.
    app_->sceneRequest = static_cast<int>(first);
}

SceneRig::~SceneRig() {
    // The game's order: the kit ends, then the Application goes.
    kit::end();
    app_.reset();
    // Clears the key state so the next rig starts with no keys held.
    keyboardState = KeyboardState{};
}

void SceneRig::frame() { app_->runFrame(); }

void SceneRig::frames(int n) {
    for (int i = 0; i < n; ++i) {
        frame();
    }
}

bool SceneRig::runUntil(const std::function<bool()>& done, int limit) {
    for (int n = 0; n < limit; ++n) {
        frame();
        if (done()) {
            return true;
        }
    }
    ADD_FAILURE() << "not reached within " << limit << " frames";
    return false;
}

int SceneRig::runUntilSceneChanges(int limit) {
    int frames = 0;
    while (frames < limit) {
        frame();
        ++frames;
        // The loop stops after the frame that raised the request, before the new scene runs.
        if (app_->sceneRequest != app_->currentScene) {
            break;
        }
    }
    return frames;
}

void SceneRig::hold(int bits, int player) {
    held_[player] = bits;
    if (player == 0) {
        // The kit's keys stand in the order of the input bits 0x01 to 0x80.
        for (int i = 0; i < 8; ++i) {
            // Bit i of the input bits drives kKeyCodes[i].
            kit::headless::setKey(kit::kKeyCodes[i], (bits & (1 << i)) != 0);
        }
    } else {
        kit::headless::setJoypadMask(player - 1, joypadMask(bits));
    }
}

void SceneRig::press(int bits, const std::vector<int>& players) {
    for (int p : players) {
        // Adds the bits to what the player already holds; afterwards only these bits are taken
        // away, so earlier holds stay.
        hold(held_[p] | bits, p);
    }
    frame();
    for (int p : players) {
        hold(held_[p] & ~bits, p);
    }
}

void SceneRig::tap(int bits) {
    press(bits);
    frame();
}

void SceneRig::fillRows(QuorvelCtrl& ctrl, int firstRow, int lastRow,
                        const std::function<int(int column, int row)>& colour) {
    for (int r = firstRow; r <= lastRow; ++r) {
        // Each row has 13 columns.
        for (int c = 0; c < 13; ++c) {
            ctrl.board.setRaw(c, r, colour(c, r));
        }
    }
}

bool SceneRig::lockOverRows(QuorvelCtrl& ctrl, int player, int rows,
                            const std::function<int(int column, int row)>& colour) {
    // Waits up to 600 frames for a fresh piece that is falling and has no wait left.
    if (!runUntil([&] { return ctrl.state == QuorvelCtrl::Falling && ctrl.wait == 0; }, 600)) {
        return false;
    }
    press(keys::Up, {player});
    if (!runUntil([&] { return ctrl.state == QuorvelCtrl::Landed; }, 10)) {
        return false;
    }
    // The rows are laid only after the piece has landed, so the drop itself is not blocked by
    // them.
    fillRows(ctrl, 0, rows - 1, colour);
    // Down is held only until the lock, then released, so later frames see the player's earlier
    // input.
    hold(held(player) | keys::Down, player);
    const bool locked = runUntil([&] { return ctrl.state == QuorvelCtrl::Locked; }, 10);
    hold(held(player) & ~keys::Down, player);
    return locked;
}

void SceneRig::markSounds() { kit::headless::clearSoundCalls(); }

int SceneRig::plays(SeId id) { return playsOf(seHandles[static_cast<int>(id)]); }

int SceneRig::plays(BgmId id) { return playsOf(bgmHandles[static_cast<int>(id)]); }

std::uint32_t SceneRig::shown(int x, int y) {
    const int w = kit::headless::screenWidth();
    const int h = kit::headless::screenHeight();
    const std::vector<std::uint32_t>& frame = kit::headless::presentedFrame();
    // Before any frame is presented, the frame buffer can be smaller than the screen, so 0 is
    // returned.
    if (x < 0 || y < 0 || x >= w || y >= h || frame.size() < static_cast<std::size_t>(w) * h) {
        return 0;
    }
    // The top byte is dropped, so only 0xRRGGBB is compared.
    return frame[static_cast<std::size_t>(y) * w + x] & 0xFFFFFF;
}

std::vector<std::uint32_t> SceneRig::reference(const std::function<void()>& draw) {
    // The buffer is cleared before and after drawing, so the next frame does not see the
    // reference.
    kit::clearScreen();
    draw();
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kScreenWidth) * kScreenHeight);
    for (int y = 0; y < kScreenHeight; ++y) {
        for (int x = 0; x < kScreenWidth; ++x) {
            pixels[static_cast<std::size_t>(y) * kScreenWidth + x] = kit::headless::pixel(x, y);
        }
    }
    kit::clearScreen();
    return pixels;
}

int SceneRig::mismatches(const std::vector<std::uint32_t>& ref, int* drawn) {
    int bad = 0;
    int count = 0;
    for (int y = 0; y < kScreenHeight; ++y) {
        for (int x = 0; x < kScreenWidth; ++x) {
            const std::uint32_t p = ref[static_cast<std::size_t>(y) * kScreenWidth + x];
            // Black pixels in the reference are never checked, so black parts of a drawing always
            // count as shown.
            if (p != 0) {
                ++count;
                bad += shown(x, y) != p ? 1 : 0;
            }
        }
    }
    if (drawn != nullptr) {
        *drawn = count;
    }
    return bad;
}

bool SceneRig::showsDrawing(const std::function<void()>& draw) {
    int drawn = 0;
    const int bad = mismatches(reference(draw), &drawn);
    // drawn > 0 stops an empty or off-screen drawing from passing.
    return drawn > 0 && bad == 0;
}

bool SceneRig::showsText(int x, int y, const char* text) {
    Graphics& g = app_->graphics;
    const int font = app_->images[img(ImageId::Font)];
    return showsDrawing([&] { drawText(x, y, &g, font, "%s", text); });
}

bool SceneRig::showsTextEx(ImageId fontId, int x, int y, int w, int h, int spacing, const char* text) {
    Graphics& g = app_->graphics;
    const int font = app_->images[img(fontId)];
    return showsDrawing([&] { drawTextEx(x, y, &g, font, w, h, spacing, "%s", text); });
}

bool SceneRig::showsSprite(ImageId image, Rect r, int x, int y) {
    Graphics& g = app_->graphics;
    const int handle = app_->images[img(image)];
    return showsDrawing([&] {
        // The source rectangle is set first, then drawn opaque with a white tint so its colours
        // stay unchanged.
        g.setSourceRect(r.x, r.y, r.w, r.h);
        g.draw(handle, static_cast<float>(x), static_cast<float>(y), true, 255, 255, 255, 255);
    });
}
