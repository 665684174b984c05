// Drives the multi-player scene on the headless kit, frame by frame, with
// scripted input for four players: the keyboard is player 0, headless
// joypads 0..2 serve players 1..3 (Button1 on pad button 0), as the
// setting.ini written into the scratch folder says.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "kit/Headless.h"
#include "kit/Kit.h"
#include "scenes/MultiPlay.h"
#include "scenes/SceneFactory.h"
#include "shell/Application.h"
#include "shell/Input.h"
#include "shell/SceneId.h"
#include "shell/Sound.h"
#include "shell/Text.h"
#include "support/HeadlessKit.h"

namespace multitest {

constexpr int kB1 = bit(InputBit::Button1);
constexpr int kUp = bit(InputBit::Up);
constexpr int kDown = bit(InputBit::Down);

// Frames of the scene before its first entry frame: the start frame and 33
// frames of fade-in.
constexpr int kFramesBeforeEntry = 34;

constexpr const char* kSettings =
    "[JoyPad1]\nPlayer=1\nButton1=0\nButton2=1\nButton3=2\nButton4=3\n"
    "[JoyPad2]\nPlayer=2\nButton1=0\nButton2=1\nButton3=2\nButton4=3\n"
    "[JoyPad3]\nPlayer=3\nButton1=0\nButton2=1\nButton3=2\nButton4=3\n";

// The seat's label, text and icon positions are relative to its origin.
inline int seatX(int seat) { return 80 * seat; }
constexpr int kSeatY = 16;

struct Rect {
    int x, y, w, h;
};

class MultiMatchDriver {
public:
    explicit MultiMatchDriver(std::uint32_t seedTicks = 4242u) : kit_(false, test::GameFiles::Link) {
        // The scratch folder's own settings, in place of the link to the
        // runtime folder's file.
        std::filesystem::remove(kit_.path("setting.ini"));
        test::writeFile(kit_.path("setting.ini"), kSettings);
        // The headless kit only needs the sound files to be there; stand-ins
        // serve while the runtime folder has none (never written through a
        // link into the runtime folder).
        const char* const kSounds[] = {
            "se/arrival.wav",       "se/cursor.wav",        "se/decide.wav",        "se/erese_combo.wav",
            "se/erese.wav",         "se/fix.wav",           "se/quorvel.wav",       "se/levelup.wav",
            "se/spin.wav",          "se/shutout.wav",       "bgm/title.mp3",        "bgm/modeselect.mp3",
            "bgm/soloplay.mp3",     "bgm/gameover.mp3",     "bgm/multiplay.mp3",    "bgm/clear.mp3",
            "bgm/score.mp3",        "bgm/hiscore.mp3",      "bgm/solo_over200.mp3", "bgm/solo_over400.mp3",
            "bgm/solo_over600.mp3", "bgm/solo_over800.mp3", "bgm/solo_over900.mp3"};
        for (const char* sound : kSounds) {
            if (!std::filesystem::exists(kit_.path(sound))) {
                test::writeFile(kit_.path(sound), "stand-in sound");
            }
        }
        for (int id = 0; id < 3; ++id) {
            kit::headless::setJoypad(id, true);
        }
        kit::headless::setTickCount(seedTicks);
        app_ = new Application(createScene);
        loadSounds();
        app_->sceneRequest = static_cast<int>(SceneId::MultiPlay);
    }
    ~MultiMatchDriver() { delete app_; }
    MultiMatchDriver(const MultiMatchDriver&) = delete;
    MultiMatchDriver& operator=(const MultiMatchDriver&) = delete;

    Application& app() { return *app_; }
    MultiPlay& scene() { return *static_cast<MultiPlay*>(app_->currentMode.get()); }
    PlayerSlot& seat(int i) { return scene().seats[i]; }
    bool inMultiPlay() const { return app_->currentScene == static_cast<int>(SceneId::MultiPlay); }
    int matchState() { return scene().state; }
    int counter() { return scene().counter; }

    // Bits that the player holds from the next frame on.
    void hold(int player, int bits) {
        held_[player] = bits;
        if (player == 0) {
            static const int kKeyOf[8][2] = {{kUp, 0xC8}, {kDown, 0xD0}, {0x04, 0xCB}, {0x08, 0xCD},
                                             {kB1, 0x2C}, {0x20, 0x2D},  {0x40, 0x2E}, {0x80, 0x2F}};
            for (const auto& key : kKeyOf) {
                kit::headless::setKey(key[1], (bits & key[0]) != 0);
            }
        } else {
            int mask = 0;
            if (bits & kUp)
                mask |= 0x08;
            if (bits & kDown)
                mask |= 0x01;
            if (bits & 0x04)
                mask |= 0x02;
            if (bits & 0x08)
                mask |= 0x04;
            for (int b = 0; b < 4; ++b) {
                if (bits & (kB1 << b))
                    mask |= 1 << (4 + b);
            }
            kit::headless::setJoypadMask(player - 1, mask);
        }
    }

    void frame() { app_->runFrame(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            frame();
        }
    }
    // Runs frames until the condition holds after a frame; fails after limit.
    template <class Condition>
    int runUntil(Condition done, int limit = 5000) {
        for (int n = 1; n <= limit; ++n) {
            frame();
            if (done()) {
                return n;
            }
        }
        ADD_FAILURE() << "condition not met within " << limit << " frames";
        return limit;
    }

    // The players press Button1 together for one frame.
    void press(const std::vector<int>& players) {
        for (int p : players) {
            hold(p, held_[p] | kB1);
        }
        frame();
        for (int p : players) {
            hold(p, held_[p] & ~kB1);
        }
    }

    // From the scene's first frame to its first entry frame.
    void toEntry() { frames(kFramesBeforeEntry); }
    // From the scene's first frame: the players join early in the first
    // entry, which then ends (all four must answer) or runs out, and the
    // countdown runs to the first frame of play.
    void toPlay(const std::vector<int>& players) {
        toEntry();
        press(players);
        if (matchState() == 2) {
            runUntil([&] { return matchState() != 2; }, 900);
        }
        ASSERT_EQ(matchState(), 3);
        runUntil([&] { return matchState() == 4; }, 120);
    }

    // How many times an effect was played since the record was cleared.
    int plays(SeId id) const {
        EXPECT_NE(seHandles[static_cast<int>(id)], -1) << "the sound effects did not load";
        int n = 0;
        for (const auto& call : kit::headless::soundCalls()) {
            if (call.op == "play" && call.handle == seHandles[static_cast<int>(id)]) {
                ++n;
            }
        }
        return n;
    }

    // Fills the rows of a seat's well (all 13 cells when full, else all but
    // column 6).
    void fillRows(int s, int firstRow, int lastRow, bool full, int colour = 2) {
        for (int r = firstRow; r <= lastRow; ++r) {
            for (int c = 0; c < 13; ++c) {
                seat(s).ctrl.board.setRaw(c, r, (full || c != 6) ? colour : 0);
            }
        }
    }
    // A well stacked to the top, without a full row: the next piece tops out.
    void stackToTop(int s) { fillRows(s, 0, 19, false); }
    // Empties the visible well and the hidden row.
    void emptyWell(int s) { fillRows(s, -1, 19, true, 0); }

    int queued(int s) {
        int n = 0;
        while (n < 8 && seat(s).ctrl.garbageQueue[n] != -1) {
            ++n;
        }
        return n;
    }

    // Makes seat s lock its falling piece at the bottom of the well with the
    // given number of full rows standing at the top of the well, so that the
    // lock clears exactly that many rows; returns after the frame in which
    // the seat read the lock. Other seats keep their input.
    void clearingLock(int s, int rows) {
        QuorvelCtrl& c = seat(s).ctrl;
        runUntil([&] { return c.state == QuorvelCtrl::Falling && c.wait == 0; }, 600);
        hold(s, held_[s] | kUp);
        frame();
        hold(s, held_[s] & ~kUp);
        runUntil([&] { return c.state == QuorvelCtrl::Landed; }, 10);
        if (rows > 0) {
            fillRows(s, 0, rows - 1, true);
        }
        hold(s, held_[s] | kDown);
        runUntil([&] { return c.state == QuorvelCtrl::Locked; }, 10);
        hold(s, held_[s] & ~kDown);
        frame();  // the locked state: the seat reads the lock in this frame
        ASSERT_EQ(c.lockedFlag, 0);
    }

    // ---- Pixels ----
    // The presented picture's pixel.
    static std::uint32_t shown(int x, int y) {
        return kit::headless::presentedFrame()[static_cast<size_t>(y) * 320 + x];
    }
    // Draws something on the (cleared) back buffer between two frames, keeps
    // its pixels and clears the buffer again; what the next frame draws is
    // not affected.
    template <class Draw>
    static std::vector<std::uint32_t> reference(Draw draw) {
        kit::clearScreen();
        draw();
        std::vector<std::uint32_t> pixels(320 * 240);
        for (int y = 0; y < 240; ++y) {
            for (int x = 0; x < 320; ++x) {
                pixels[static_cast<size_t>(y) * 320 + x] = kit::headless::pixel(x, y);
            }
        }
        kit::clearScreen();
        return pixels;
    }
    // Counts the pixels that the reference drew (non-black) and the
    // presented picture does not show; also returns how many it drew.
    static int mismatches(const std::vector<std::uint32_t>& ref, int* drawn = nullptr) {
        int bad = 0;
        int count = 0;
        for (int y = 0; y < 240; ++y) {
            for (int x = 0; x < 320; ++x) {
                std::uint32_t p = ref[static_cast<size_t>(y) * 320 + x];
                if (p != 0) {
                    ++count;
                    if (shown(x, y) != p) {
                        ++bad;
                    }
                }
            }
        }
        if (drawn != nullptr) {
            *drawn = count;
        }
        return bad;
    }
    // Whether the 8 x 8 text stands on the presented picture at (x, y).
    bool showsText(int x, int y, const char* text) {
        Graphics& g = app_->graphics;
        int font = app_->images[img(ImageId::Font)];
        int drawn = 0;
        int bad = mismatches(reference([&] { drawText(x, y, &g, font, "%s", text); }), &drawn);
        return drawn > 0 && bad == 0;
    }
    // Whether the text stands on the presented picture at (x, y) in a font
    // of w x h cells, w + spacing apart.
    bool showsTextEx(ImageId fontId, int x, int y, int w, int h, int spacing, const char* text) {
        Graphics& g = app_->graphics;
        int font = app_->images[img(fontId)];
        int drawn = 0;
        int bad =
            mismatches(reference([&] { drawTextEx(x, y, &g, font, w, h, spacing, "%s", text); }), &drawn);
        return drawn > 0 && bad == 0;
    }
    // Whether the sprite stands opaque on the presented picture at (x, y).
    bool showsSprite(ImageId image, Rect r, int x, int y) {
        Graphics& g = app_->graphics;
        int handle = app_->images[img(image)];
        int drawn = 0;
        int bad = mismatches(reference([&] {
                                 g.setSourceRect(r.x, r.y, r.w, r.h);
                                 g.draw(handle, static_cast<float>(x), static_cast<float>(y), true, 255, 255,
                                        255, 255);
                             }),
                             &drawn);
        return drawn > 0 && bad == 0;
    }

private:
    test::HeadlessKit kit_;
    Application* app_ = nullptr;
    int held_[4] = {0, 0, 0, 0};
};

}  // namespace multitest
