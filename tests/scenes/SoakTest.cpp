// A long run of the whole game on the headless kit, played by a bot with
// random keys and joypads (fixed seeds) that goes round every scene: solo
// games in the four difficulties, each to a top-out and to a clear (the bot
// lifts the level near the clear and the score into the rankings, and lays a
// full row), name entries, the option screen, the rankings, and four-player
// matches. Along the way the ranking files and "setting.ini" must always read
// back sound and best first, and the heap must stay flat.
// LUMBARA_SOAK_FRAMES sets the length of the whole run (default 200,000
// frames, in four parts).
#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "kit/Kit.h"
#include "kit/files/Profile.h"
#include "scenes/MultiPlay.h"
#include "scenes/SceneFactory.h"
#include "scenes/ScoreTable.h"
#include "scenes/SoloPlay.h"
#include "scenes/Title.h"
#include "shell/Application.h"
#include "shell/SceneId.h"
#include "shell/Sound.h"
#include "support/HeadlessKit.h"
#include "support/headless/Headless.h"

#if defined(__SANITIZE_ADDRESS__)
#define LUMBARA_HEAP_IS_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LUMBARA_HEAP_IS_SANITIZED 1
#endif
#endif

namespace {

using kit::KeyCode;

// What the bot does next from the title, round and round.
enum class Errand { SoloTopOut, SoloClear, Multi, Option, Rankings };

struct Visit {
    Errand errand;
    int difficulty;  // of a solo game
};

// Title items in menu order.
int titleItem(Errand errand) {
    switch (errand) {
        case Errand::SoloTopOut:
        case Errand::SoloClear:
            return 0;
        case Errand::Multi:
            return 1;
        case Errand::Rankings:
            return 2;
        case Errand::Option:
            return 3;
    }
    return 0;
}

std::vector<Visit> plan(int difficulty) {
    return {{Errand::SoloTopOut, difficulty},
            {Errand::Multi, 0},
            {Errand::SoloClear, difficulty},
            {Errand::Option, 0},
            {Errand::Rankings, 0}};
}

class Bot {
public:
    explicit Bot(std::uint32_t seed) : random_(seed) {}

    std::uint32_t next() {
        random_ = random_ * 1103515245u + 12345u;
        return (random_ >> 16) & 0x7FFF;
    }
    bool chance(int outOf) { return next() % static_cast<std::uint32_t>(outOf) == 0; }

    // Keys for this frame: everything released, then the given key pressed
    // on alternate frames so that each press is a new one.
    void tap(long frame, KeyCode key) {
        kit::headless::releaseAllKeys();
        if (frame % 2 == 0) {
            kit::headless::setKey(key, true);
        }
    }
    void randomKeys(int pressOneIn) {
        for (KeyCode key : kit::kKeyCodes) {
            kit::headless::setKey(key, chance(pressOneIn));
        }
    }
    void randomDirections(int pressOneIn) {
        for (KeyCode key : {KeyCode::Up, KeyCode::Down, KeyCode::Left, KeyCode::Right}) {
            kit::headless::setKey(key, chance(pressOneIn));
        }
    }
    void randomPads(bool on) {
        for (int id = 0; id < 4; ++id) {
            int mask = 0;
            if (on) {
                mask = static_cast<int>(next() & 0x0F);
                if (chance(3)) {
                    mask |= 1 << (4 + static_cast<int>(next() % 4));
                }
            }
            kit::headless::setJoypadMask(id, mask);
        }
    }

private:
    std::uint32_t random_;
};

// What the run reached, for the checks at the end.
struct Reached {
    std::set<int> topOutDifficulties;
    std::set<int> clearDifficulties;
    int nameEntries = 0;
    int matches = 0;
    int options = 0;
    int rankings = 0;
};

// The ranking files and the settings file, read as the game reads them.
void checkFiles(long frame) {
    SCOPED_TRACE("frame " + std::to_string(frame));
    testing::internal::CaptureStderr();
    ScoreTable table;
    std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(errors, "") << "the ranking files read back without a fault";
    for (int difficulty = 0; difficulty < kDifficulties; ++difficulty) {
        for (int p = 1; p < kRankingPlaces; ++p) {
            EXPECT_LE(table.entries[difficulty][p].score, table.entries[difficulty][p - 1].score)
                << difficulty << " " << p;
        }
        std::string text = test::readFile(rankingFilePath(difficulty));
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 10) << rankingFilePath(difficulty);
    }
    const kit::Profile settings("./setting.ini");
    const std::string zoom = settings.text("Window", "Zoom", "", 10);
    const std::string fullScreen = settings.text("Window", "FullScreen", "", 10);
    EXPECT_TRUE(zoom == "0" || zoom == "1" || zoom == "2") << zoom;
    EXPECT_TRUE(fullScreen == "0" || fullScreen == "1") << fullScreen;
    EXPECT_EQ(settings.integer("JoyPad4", "Player", -1), 3) << "the other keys are kept";
}

long soakFrames() {
    const char* text = std::getenv("LUMBARA_SOAK_FRAMES");
    long frames = text != nullptr ? std::atol(text) : 0;
    return frames > 0 ? frames : 200000;
}

// The run is cut into four parts that CTest runs side by side, one per
// difficulty; each plays the other scenes too.
class Soak : public testing::TestWithParam<int> {};

TEST_P(Soak, ABotPlaysEverySceneAndTheFilesAndHeapStaySound) {
    const int difficulty = GetParam();
    if (!test::gameFilesPresent()) {
        GTEST_SKIP() << "the runtime folder has no game files";
    }
    test::HeadlessKit fixture(false, test::GameFiles::Copy);
    for (int id = 0; id < 4; ++id) {
        kit::headless::setJoypad(id, true);
    }
    readWindowSettings();
    Application app(createScene);
    ASSERT_TRUE(kit::isStarted());
    loadSounds();

    const long frames = soakFrames() / 4;
    const std::vector<Visit> visits = plan(difficulty);
    Bot bot(20261214u + static_cast<std::uint32_t>(difficulty));
    Reached reached;
    std::size_t visit = 0;
    long errandStart = 0;
    int lastScene = -1;
    int lastSoloState = -1;
    int lastMatchState = -1;
    bool clearArranged = false;
    std::vector<std::size_t> heap;

    for (long frame = 0; frame < frames; ++frame) {
        const Visit& v = visits[visit % visits.size()];
        Mode* scene = app.currentMode.get();
        const int sceneId = app.currentScene;
        kit::headless::releaseAllKeys();
        bot.randomPads(false);

        if (sceneId == static_cast<int>(SceneId::Title)) {
            auto* title = dynamic_cast<Title*>(scene);
            ASSERT_NE(title, nullptr);
            if (title->state == Title::Menu) {
                bot.tap(frame, title->cursor == titleItem(v.errand) ? KeyCode::Z : KeyCode::Down);
            }
        } else if (sceneId == static_cast<int>(SceneId::SoloPlay)) {
            auto* solo = dynamic_cast<SoloPlay*>(scene);
            ASSERT_NE(solo, nullptr);
            bool clearing = v.errand == Errand::SoloClear;
            switch (solo->state) {
                case SoloPlay::DifficultyMenu:
                    bot.tap(frame, solo->menuCursor == v.difficulty ? KeyCode::Z : KeyCode::Down);
                    clearArranged = false;
                    break;
                case SoloPlay::Play:
                    if (clearing && !clearArranged && solo->ctrl.state == QuorvelCtrl::Falling) {
                        // The next lock clears the laid row and reaches the
                        // clear level, with a score that ranks.
                        solo->level = (v.difficulty == 0 ? 300 : 1000) - 1;
                        solo->score += 100000 + static_cast<int>(bot.next());
                        for (int c = 0; c <= 12; ++c) {
                            solo->ctrl.board.setRaw(c, 19, 1 + c % 10);
                        }
                        clearArranged = true;
                    }
                    // A top-out comes quickest from hard drops.
                    bot.randomKeys(clearing ? 6 : 3);
                    break;
                case SoloPlay::NameEntry:
                    bot.randomKeys(4);
                    break;
                case SoloPlay::Continue:
                    break;  // its count runs out: on to the rankings
                // Directions only: a state may run on into the menu in the
                // same frame, where a button would choose the wrong item.
                default:
                    bot.randomDirections(8);
                    break;
            }
            if (solo->state != lastSoloState) {
                if (solo->state == SoloPlay::EndMessage) {
                    (solo->isCleared() ? reached.clearDifficulties : reached.topOutDifficulties)
                        .insert(solo->mode);
                }
                if (solo->state == SoloPlay::NameEntry) {
                    reached.nameEntries += 1;
                }
                lastSoloState = solo->state;
            }
        } else if (sceneId == static_cast<int>(SceneId::MultiPlay)) {
            auto* multi = dynamic_cast<MultiPlay*>(scene);
            ASSERT_NE(multi, nullptr);
            // Players join and play for a while; then they leave the pads
            // alone, the wells top out and the next entry ends the matches.
            bool playing = frame - errandStart < 6000;
            bot.randomPads(playing);
            if (multi->state == static_cast<int>(MatchState::Play) && lastMatchState != multi->state) {
                int seated = 0;
                for (const PlayerSlot& seat : multi->seats) {
                    seated += seat.state == SeatState::Playing ? 1 : 0;
                }
                reached.matches += seated >= 2 ? 1 : 0;
            }
            lastMatchState = multi->state;
        } else if (sceneId == static_cast<int>(SceneId::Option) ||
                   sceneId == static_cast<int>(SceneId::ScoreDisplay) ||
                   sceneId == static_cast<int>(SceneId::Logo)) {
            bot.randomKeys(10);
        }

        if (kit::processMessages() == -1) {
            FAIL() << "the kit asked to quit at frame " << frame;
        }
        app.runFrame();
        // The headless kit records every sound call; a long run keeps only
        // the recent ones.
        kit::headless::clearSoundCalls();

        if (app.currentScene != lastScene) {
            if (app.currentScene == static_cast<int>(SceneId::Option)) {
                reached.options += 1;
            }
            if (app.currentScene == static_cast<int>(SceneId::ScoreDisplay)) {
                reached.rankings += 1;
            }
            // Back on the title: the errand is done; the next one starts.
            if (app.currentScene == static_cast<int>(SceneId::Title) && lastScene != -1 &&
                lastScene != static_cast<int>(SceneId::Logo)) {
                ++visit;
                errandStart = frame;
            }
            if (app.currentScene == static_cast<int>(SceneId::SoloPlay) ||
                app.currentScene == static_cast<int>(SceneId::MultiPlay)) {
                errandStart = frame;
            }
            lastScene = app.currentScene;
            lastSoloState = -1;
            lastMatchState = -1;
        }
        // An errand that runs far too long is a stuck scene.
        ASSERT_LT(frame - errandStart, 60000)
            << "stuck in scene " << app.currentScene << " state " << app.currentMode->state;

        if (frame % 5000 == 4999) {
            checkFiles(frame);
            struct mallinfo2 info = mallinfo2();
            heap.push_back(info.uordblks);
        }
        if (testing::Test::HasFatalFailure()) {
            return;
        }
    }
    checkFiles(frames);

    if (frames >= 50000) {
        EXPECT_EQ(reached.topOutDifficulties, (std::set<int>{difficulty}));
        EXPECT_EQ(reached.clearDifficulties, (std::set<int>{difficulty}));
        EXPECT_GT(reached.nameEntries, 0);
        EXPECT_GT(reached.matches, 0);
        EXPECT_GT(reached.options, 0);
        EXPECT_GT(reached.rankings, 0);
    }
#ifndef LUMBARA_HEAP_IS_SANITIZED
    // After the first samples (every scene has run once by then), the heap
    // in use stays within a small margin.
    if (heap.size() >= 6) {
        auto [low, high] = std::minmax_element(heap.begin() + 3, heap.end());
        EXPECT_LT(*high - *low, 256u * 1024u) << "heap from " << *low << " to " << *high << " bytes";
    }
#endif
    std::printf("soak, difficulty %d: %ld frames, %zu errands, %d name entries, %d matches\n", difficulty,
                frames, visit, reached.nameEntries, reached.matches);
}

INSTANTIATE_TEST_SUITE_P(Difficulties, Soak, testing::Values(0, 1, 2, 3));

}  // namespace
