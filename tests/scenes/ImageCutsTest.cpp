// The rectangles the game really cuts from its pictures, recorded while a
// test plays every scene with the runtime folder's pictures: the logo, the
// title menu, a solo game that climbs through every hundred to the clear
// with every row count, the name wheel turned through every code, a second
// solo game to a top-out, the continue prompt, the rankings, the option
// screen and a four-seat match. Every cut must lie inside its picture and
// show what the drawing needs there, and every loaded picture must be cut.
// The pictures with the recorded rectangles outlined are kept as
// <build>/screenshots/contact-sheet.png for a person to look at. Skipped
// when the runtime folder's pictures have not been made.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "ContactSheet.h"
#include "CutRecorder.h"
#include "MultiRig.h"
#include "SoloRig.h"
#include "kit/picture/BmpDecoder.h"
#include "scenes/Title.h"
#include "shell/Manifest.h"
#include "support/Screenshot.h"

namespace {

// What a picture must hold where the game shows it. Every cut needs some
// ink (a pixel that is not the transparent black), unless a MayBeBlank
// rule covers it; the other rules ask more of the part of a cut that lies in
// their region.
enum class Need {
    MayBeBlank,  // nothing to see is right here
    Solid,       // every pixel visible
    Core,        // every pixel of the middle three quarters visible
    Cell,        // drawn at every place of the well's lattice, leaves no hole
};

struct Rule {
    ImageId image;
    Rect region;
    Need need;
    const char* why;
};

constexpr Rect kScreen = {0, 0, 320, 240};

// What parts of the pictures must hold. Besides, every cut of the whole
// screen's size must be solid: a backdrop hides the black screen.
constexpr Rule kRules[] = {
    {ImageId::Blank, kScreen, Need::Solid, "panels, bands and fades are one colour everywhere"},
    {ImageId::Frame, {104, 0, 80, 176}, Need::Solid, "the closed shutter hides the well"},
    {ImageId::Rank, {0, 0, 320, 32}, Need::Core, "a grade badge, and the blink over it, fill their middle"},
    {ImageId::Multi, {0, 0, 64, 16}, Need::Core, "a target icon fills its middle"},
    {ImageId::Blocks, {8, 24, 104, 8}, Need::Cell, "falling cells, their shadow and the lock flash"},
    {ImageId::Blocks, {8, 72, 80, 8}, Need::Cell, "locked cells"},
    {ImageId::Multi, {0, 32, 32, 8}, Need::Cell, "a garbage icon is a locked cell"},
    {ImageId::Blocks, {0, 72, 8, 8}, Need::MayBeBlank, "the empty cell, drawn over the filled ones"},
    {ImageId::Blocks, {112, 24, 16, 64}, Need::MayBeBlank, "the sparkles rest between glints"},
    {ImageId::Font, {0, 0, 8, 8}, Need::MayBeBlank, "the space"},
    {ImageId::WhiteFont, {0, 0, 8, 8}, Need::MayBeBlank, "the space"},
    {ImageId::FontGray, {0, 0, 8, 8}, Need::MayBeBlank, "the space"},
    {ImageId::Font16, {0, 0, 16, 16}, Need::MayBeBlank, "the space"},
};

// Seen on screen even at 16-bit colour: some channel is at least 8.
bool visible(std::uint32_t p) { return ((p >> 16) & 0xFF) >= 8 || ((p >> 8) & 0xFF) >= 8 || (p & 0xFF) >= 8; }

bool contains(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

Rect overlap(const Rect& a, const Rect& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Pixels of the cut that the need asks for (for Solid, those within region)
// and that would vanish as the transparent colour (or turn black at 16-bit
// colour).
int hiddenPixels(const kit::Surface& picture, const Rect& cut, const Rect& region, Need need) {
    const Rect r = overlap(cut, region);
    int hidden = 0;
    switch (need) {
        case Need::MayBeBlank:
            break;
        case Need::Solid:
            for (int y = r.y; y < r.y + r.h; ++y) {
                for (int x = r.x; x < r.x + r.w; ++x) {
                    hidden += visible(picture.at(x, y)) ? 0 : 1;
                }
            }
            break;
        case Need::Core:
            for (int j = cut.h / 8; j < cut.h - cut.h / 8; ++j) {
                for (int i = cut.w / 8; i < cut.w - cut.w / 8; ++i) {
                    hidden += visible(picture.at(cut.x + i, cut.y + j)) ? 0 : 1;
                }
            }
            break;
        case Need::Cell: {
            // The well draws a cell every 6 px across, odd columns 4 px
            // lower, every 8 px down: every pixel inside must be covered.
            if (cut.w != 8 || cut.h != 8) {
                return cut.w * cut.h;
            }
            bool covered[40][40] = {};
            for (int c = -2; c < 8; ++c) {
                for (int row = -2; row < 6; ++row) {
                    const int ox = 6 * c, oy = 8 * row + ((c & 1) != 0 ? 4 : 0);
                    for (int j = 0; j < 8; ++j) {
                        for (int i = 0; i < 8; ++i) {
                            const int px = ox + i, py = oy + j;
                            if (px >= 0 && px < 40 && py >= 0 && py < 40 &&
                                visible(picture.at(cut.x + i, cut.y + j))) {
                                covered[py][px] = true;
                            }
                        }
                    }
                }
            }
            for (int py = 8; py < 32; ++py) {
                for (int px = 8; px < 32; ++px) {
                    hidden += covered[py][px] ? 0 : 1;
                }
            }
            break;
        }
    }
    return hidden;
}

int inkPixels(const kit::Surface& picture, const Rect& cut) {
    int ink = 0;
    for (int y = cut.y; y < cut.y + cut.h; ++y) {
        for (int x = cut.x; x < cut.x + cut.w; ++x) {
            ink += picture.at(x, y) != 0 ? 1 : 0;
        }
    }
    return ink;
}

// ---- The tour ----

// The logo, the title menu with every item under the cursor, and the choice
// of the solo game.
void titleToSolo(SoloRig& game) {
    ASSERT_TRUE(game.runUntil(
        [&] { return game.scene<Title>() != nullptr && game.scene<Title>()->state == Title::Menu; }, 600));
    game.frames(30);  // every frame of the selector
    for (int i = 0; i < 4; ++i) {
        game.tap(keys::Down);
        game.frames(4);
    }
    game.tap(keys::Button1);
    ASSERT_TRUE(game.runUntil([&] { return game.solo() != nullptr; }, 200));
}

// The difficulty menu with every item under the cursor, both forms, then the
// choice of difficulty and the countdown.
void chooseDifficulty(SoloRig& game, int difficulty) {
    ASSERT_TRUE(game.runUntil([&] { return game.solo()->state == SoloPlay::DifficultyMenu; }, 200));
    for (int i = 0; i < 4; ++i) {
        game.frames(4);
        game.tap(keys::Down);
    }
    for (int i = 0; i < difficulty; ++i) {
        game.tap(keys::Down);
    }
    game.tap(keys::Button1);
    ASSERT_TRUE(game.runUntil([&] { return game.solo()->state == SoloPlay::Play; }, 200));
}

// Cells of every colour in turn along rows and columns.
int everyColour(int column, int row) { return 1 + (column + row) % 10; }

// Every next piece, every colour of the falling piece, a stack of every
// colour with its glows and sparkles, then ten clearing locks (one to four
// rows in turn) each of which carries the level over the next hundred, with
// a score that lifts the grade, up to the clear.
void soloClimb(SoloRig& game) {
    SoloPlay& solo = *game.solo();
    QuorvelCtrl& ctrl = solo.ctrl;
    ASSERT_TRUE(game.runUntil([&] { return ctrl.state == QuorvelCtrl::Falling; }, 200));
    for (int n = 0; n < 10; ++n) {
        ctrl.nextPiece = n;
        game.frame();
    }
    SoloRig::fillRows(ctrl, 12, 19,
                      [](int column, int row) { return column == 6 ? 0 : everyColour(column, row); });
    for (int k = 1; k <= 10; ++k) {
        ctrl.colour = k;
        game.frames(4);
    }
    game.frames(32);  // every sparkle frame
    for (int hundred = 1; hundred <= 10; ++hundred) {
        // Empties the well above the stack.
        SoloRig::fillRows(ctrl, -1, 11, [](int, int) { return 0; });
        solo.level = 100 * hundred - 2;
        solo.score = 100000000;
        // Hard-drops the falling piece over full rows of every colour: the
        // lock clears them.
        ASSERT_TRUE(game.lockOverRows(ctrl, 0, 1 + (hundred - 1) % 4, everyColour));
        game.frames(70);  // the popups, the grade blink and the new backdrop
        if (solo.state != SoloPlay::Play) {
            break;
        }
    }
    ASSERT_TRUE(solo.isCleared());
}

// The name wheel turned through every code, each long enough to be shown in
// every font it is drawn in; then "AAA" and the end entry.
void nameEntry(SoloRig& game) {
    ASSERT_TRUE(game.runUntil([&] { return game.solo()->state == SoloPlay::NameEntry; }, 1000));
    for (int code = 0; code < 93; ++code) {
        game.tap(keys::Right);
        game.frames(14);
    }
    for (int i = 0; i < 4; ++i) {
        game.tap(keys::Button1);
    }
    ASSERT_EQ(game.solo()->state, SoloPlay::Continue);
}

void soloAndMenus(CutRecorder& recorder) {
    // Rankings high enough that only the first game's score enters them.
    SoloRig game([] { SoloRig::writeEveryRanking(SoloRig::rankingText(5000000, 100000)); });
    recorder.watch(game.app());
    titleToSolo(game);
    chooseDifficulty(game, 2);
    soloClimb(game);
    nameEntry(game);
    // Continue into a second game, which tops out.
    game.frames(120);
    game.tap(keys::Button1);
    chooseDifficulty(game, 0);
    ASSERT_TRUE(game.topOut());
    ASSERT_TRUE(game.runUntil([&] { return game.solo()->state == SoloPlay::Continue; }, 1000));
    // The count runs out quickly: on to the rankings, which show every
    // difficulty and return to the title.
    game.hold(keys::Button2);
    ASSERT_TRUE(game.runUntil([&] { return game.solo() == nullptr; }, 300));
    game.hold(0);
    ASSERT_EQ(game.currentScene(), static_cast<int>(SceneId::ScoreDisplay));
    game.runUntilSceneChanges(5000);
    // The option screen, every row highlighted, left with "Cancel".
    ASSERT_TRUE(game.runUntil(
        [&] { return game.scene<Title>() != nullptr && game.scene<Title>()->state == Title::Menu; }, 600));
    game.tap(keys::Up);
    game.tap(keys::Button1);
    ASSERT_TRUE(game.runUntil([&] { return game.currentScene() == static_cast<int>(SceneId::Option); }, 200));
    game.tap(keys::Right);
    game.tap(keys::Down);
    game.tap(keys::Down);
    game.tap(keys::Button1);
    game.frames(2);
    ASSERT_EQ(game.currentScene(), static_cast<int>(SceneId::Title));
    recorder.collect();
}

// Four players join; each clears four rows, which sends garbage to the next
// seat; three wells top out; the match ends and, with nobody joining again,
// the scene leaves.
void match(CutRecorder& recorder) {
    MultiRig d;
    recorder.watch(d.app());
    d.toPlay({0, 1, 2, 3});
    d.frames(30);
    for (int s = 0; s < 4; ++s) {
        d.clearingLock(s, 4);
        d.frames(2);
    }
    for (int s = 1; s < 4; ++s) {
        d.stackToTop(s);
    }
    ASSERT_TRUE(d.runUntil([&] { return d.matchState() == static_cast<int>(MatchState::Result); }, 600));
    d.runUntilSceneChanges(3000);
    ASSERT_EQ(d.request(), static_cast<int>(SceneId::Title));
    recorder.collect();
}

struct Picture {
    int slot;
    std::string file;  // under the runtime folder
    kit::Surface pixels;
};

std::vector<Picture> loadPictures() {
    std::vector<Picture> pictures;
    for (int slot = 0; slot < kImageTableSize; ++slot) {
        const char* path = imageFilePath(slot);
        if (path == nullptr) {
            continue;
        }
        Picture p{slot, std::string(path).substr(2), {}};
        std::string error;
        EXPECT_TRUE(
            kit::BmpDecoder::load((std::string(LUMBARA_GAME_DIR) + "/" + p.file).c_str(), p.pixels, error))
            << p.file << ": " << error;
        pictures.push_back(std::move(p));
    }
    return pictures;
}

}  // namespace

TEST(ImageCuts, EveryCutOfEverySceneLiesInItsPictureAndShowsWhatItNeeds) {
    if (!test::gameFilesPresent()) {
        GTEST_SKIP() << "the game's images are not made yet";
    }
    CutRecorder recorder;
    soloAndMenus(recorder);
    match(recorder);
    if (testing::Test::HasFatalFailure()) {
        return;
    }
    const std::vector<Picture> pictures = loadPictures();
    std::map<int, const Picture*> bySlot;
    for (const Picture& p : pictures) {
        bySlot[p.slot] = &p;
    }

    std::map<int, std::vector<std::pair<Rect, int>>> cutsBySlot;
    for (const auto& [key, blends] : recorder.cuts()) {
        ASSERT_NE(key.slot, -1) << "a cut of a picture the game did not load";
        const Picture& p = *bySlot.at(key.slot);
        const Rect& cut = key.rect;
        SCOPED_TRACE(p.file + " (" + std::to_string(cut.x) + ", " + std::to_string(cut.y) + ", " +
                     std::to_string(cut.w) + ", " + std::to_string(cut.h) + ")");
        cutsBySlot[key.slot].push_back({cut, blends});
        // An empty rectangle draws nothing (the shutter's first and last
        // frames of the continue prompt cut some).
        if (cut.w <= 0 || cut.h <= 0) {
            continue;
        }
        if (!contains(Rect{0, 0, p.pixels.width(), p.pixels.height()}, cut)) {
            ADD_FAILURE() << "outside the picture";
            continue;
        }
        if (cut.w == kScreen.w && cut.h == kScreen.h) {
            EXPECT_EQ(hiddenPixels(p.pixels, cut, cut, Need::Solid), 0) << "holes in a backdrop";
        }
        bool mayBeBlank = false;
        for (const Rule& rule : kRules) {
            const Rect shared = overlap(cut, rule.region);
            if (img(rule.image) != key.slot || shared.w == 0 || shared.h == 0) {
                continue;
            }
            if (rule.need == Need::MayBeBlank) {
                mayBeBlank = mayBeBlank || contains(rule.region, cut);
                continue;
            }
            EXPECT_EQ(hiddenPixels(p.pixels, cut, rule.region, rule.need), 0)
                << "pixels that would vanish as the transparent colour: " << rule.why;
        }
        if (!mayBeBlank) {
            EXPECT_GT(inkPixels(p.pixels, cut), 0) << "nothing to see";
        }
    }
    for (const Picture& p : pictures) {
        EXPECT_FALSE(cutsBySlot[p.slot].empty()) << p.file << " is never drawn on the tour";
    }

    ContactSheet sheet(bySlot.at(img(ImageId::Font))->pixels);
    for (const Picture& p : pictures) {
        sheet.add(p.file.substr(6) + "  " + std::to_string(p.pixels.width()) + "x" +
                      std::to_string(p.pixels.height()),
                  p.pixels, cutsBySlot[p.slot]);
    }
    const kit::Surface picture = sheet.compose();
    EXPECT_TRUE(
        test::saveScreenshotPng("contact-sheet", picture.width(), picture.height(), picture.pixels()));
}
