/*
 * Tests the score-display scene frame by frame through SceneRig. Each test writes ten entries into
 * every ranking file, starts the scene, then checks its counter, fade, page, mode and row
 * positions against counts of frames. runThrough advances frames until the scene's counter has
 * passed a target, so each check reads the state just after the frame with that counter ran. The
 * last test drives slideRowsIn and resetRows directly on a standalone ScoreDisplay, with no rig.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "SceneRig.h"
#include "scenes/ScoreDisplay.h"
#include "shell/Input.h"
#include "shell/Sound.h"

namespace {

// Ten distinct entries per ranking file.
void writeRankings() {
    for (int difficulty = 0; difficulty < kDifficulties; ++difficulty) {
        std::string text;
        for (int place = 0; place < kRankingPlaces; ++place) {
            // Scores fall by 100 per place, so every file is already best first. For example,
            // difficulty 1 at place 2 gives the line "19800 3602 997 B2x".
            text += std::to_string(10000 * (difficulty + 1) - 100 * place) + " " +
                    std::to_string(3600 + place) + " " + std::to_string(999 - place) + " " +
                    static_cast<char>('A' + difficulty) + static_cast<char>('0' + place) + "x\n";
        }
        test::writeFile(rankingFilePath(difficulty), text);
    }
}

// These are the rest positions: x 0, with y from 60 to 140 in steps of 20. The start positions
// alternate sides, with odd rows on the right, and all start above their rest y.
constexpr ScoreDisplay::RowPos kPlaces[5] = {{0, 60}, {0, 80}, {0, 100}, {0, 120}, {0, 140}};
constexpr ScoreDisplay::RowPos kStarts[5] = {
    {-210, -150}, {220, -140}, {-230, -130}, {240, -120}, {-250, -110}};

bool rowsAt(const ScoreDisplay* scene, const ScoreDisplay::RowPos (&where)[5]) {
    for (int i = 0; i < 5; ++i) {
        if (scene->rowPos[i].x != where[i].x || scene->rowPos[i].y != where[i].y)
            return false;
    }
    return true;
}

class ScoreDisplayTest : public testing::Test {
protected:
    void SetUp() override { writeRankings(); }

    // Runs frames until the frame with this counter has run.
    static void runThrough(SceneRig& rig, int counter) {
        do {
            // The counter is tested before any frame runs, so a target that has already passed
            // returns at once without advancing.
            if (rig.scene<ScoreDisplay>() != nullptr && rig.scene<ScoreDisplay>()->counter > counter) {
                return;
            }
            rig.frame();
        } while (rig.scene<ScoreDisplay>() != nullptr);
        FAIL() << "the scene ended before counter " << counter;
    }

    test::HeadlessKit scratch{false};
};

TEST_F(ScoreDisplayTest, LeftAloneItLasts4002FramesToTheTitleWithItsMusic) {
    SceneRig rig(SceneId::ScoreDisplay);
    int frames = rig.runUntilSceneChanges(5000);
    EXPECT_EQ(frames, 4002);
    EXPECT_EQ(rig.request(), static_cast<int>(SceneId::Title));
    // The final counter and fade are read after the switch to Title has been requested, with the
    // scene still alive in the rig.
    EXPECT_EQ(rig.scene<ScoreDisplay>()->counter, 3951);
    EXPECT_EQ(rig.scene<ScoreDisplay>()->fade, -1);
    EXPECT_EQ(currentBgm, static_cast<int>(BgmId::Score));
    EXPECT_EQ(SceneRig::plays(BgmId::Score), 1);
}

TEST_F(ScoreDisplayTest, APressOfButton1FadesOutToTheTitle) {
    struct Case {
        const char* what;
        int pressFrame;  // the frame of the press (1 = the scene's first)
        int frames;
    } cases[] = {
        {"in the first frame", 1, 1},
        // The overlay is drawn twice a frame until counter 0 sets fade to
        // 254; the fade-out then runs its 51 frames.
        {"during the fade-in", 10, 102},
        {"on a page", 1000, 1050},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SceneRig rig(SceneId::ScoreDisplay);
        int frames = 0;
        while (frames < 5000) {
            // Button1 is held only during the press frame and released on every other frame, so
            // each case makes a single press. A press on frame 1 ends the scene within that same
            // frame.
            rig.hold(frames + 1 == c.pressFrame ? bit(InputBit::Button1) : 0);
            rig.frame();
            ++frames;
            // The loop stops on the first frame whose request is no longer ScoreDisplay, so frames
            // counts up to and including that frame.
            if (rig.request() != static_cast<int>(SceneId::ScoreDisplay))
                break;
        }
        EXPECT_EQ(frames, c.frames);
        EXPECT_EQ(rig.request(), static_cast<int>(SceneId::Title));
    }
}

TEST_F(ScoreDisplayTest, Button1HeldFromBeforeTheSceneIsNotAPress) {
    SceneRig rig(SceneId::Logo);
    // Button1 is held on a Logo frame and is still held when the scene switches. The score scene
    // sees no change of state, so it runs its full 4002 frames, as if left alone.
    rig.hold(bit(InputBit::Button1));
    rig.frame();
    rig.app().sceneRequest = static_cast<int>(SceneId::ScoreDisplay);
    int frames = rig.runUntilSceneChanges(5000);
    EXPECT_EQ(frames, 4002);
}

TEST_F(ScoreDisplayTest, PagesChangeOnTheCounterWithMasterStillShownAt3000) {
    SceneRig rig(SceneId::ScoreDisplay);
    struct Case {
        int counter;
        int difficulty;
        const char* name;
        int page;
    } cases[] = {
        {0, 0, "EASY", 0},      {499, 0, "EASY", 0},    {500, 0, "EASY", 5},    {1000, 1, "NORMAL", 0},
        {1500, 1, "NORMAL", 5}, {2000, 2, "MASTER", 0}, {2999, 2, "MASTER", 5}, {3000, 2, "MASTER", 0},
        {3001, 3, "DEATH", 0},  {3500, 3, "DEATH", 5},  {3950, 3, "DEATH", 5},
    };
    for (const Case& c : cases) {
        runThrough(rig, c.counter);
        ScoreDisplay* scene = rig.scene<ScoreDisplay>();
        EXPECT_EQ(scene->mode, c.difficulty) << c.counter;
        EXPECT_STREQ(scene->modeName, c.name) << c.counter;
        EXPECT_EQ(scene->page, c.page) << c.counter;
    }
}

TEST_F(ScoreDisplayTest, RowsStandInPlace271FramesAfterEachResetUntilTheySlideOut) {
    SceneRig rig(SceneId::ScoreDisplay);
    for (int b = 0; b <= 3500; b += 500) {
        SCOPED_TRACE(b);
        runThrough(rig, b);
        ScoreDisplay* scene = rig.scene<ScoreDisplay>();
        // The reset frame itself already moved row 0 once.
        EXPECT_EQ(scene->rowPos[1].x, kStarts[1].x);
        runThrough(rig, b + 269);
        EXPECT_FALSE(rowsAt(scene, kPlaces));
        runThrough(rig, b + 270);
        // The rows first reach their places at 270 counter values after each reset, not at 269.
        EXPECT_TRUE(rowsAt(scene, kPlaces));
        runThrough(rig, b + 400);
        EXPECT_TRUE(rowsAt(scene, kPlaces));
        // Then all slide out to the right together, y unchanged.
        const int steps[] = {1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 4, 4, 4, 4, 8, 8, 8, 8, 16, 16};
        int x = 0;
        for (int i = 0; i < 22; ++i) {
            runThrough(rig, b + 401 + i);
            x += steps[i];
            for (int r = 0; r < 5; ++r) {
                EXPECT_EQ(scene->rowPos[r].x, x) << "frame " << i << " row " << r;
                EXPECT_EQ(scene->rowPos[r].y, kPlaces[r].y);
            }
        }
    }
}

TEST_F(ScoreDisplayTest, SlideInStepsFollowTheRowsSide) {
    ScoreDisplay scene;
    struct Case {
        int x;
        int step;
    } cases[] = {
        {240, 5}, {62, 5},  {61, 4},  {29, 4},  {28, 3},  {13, 3},   {12, 2},  {4, 2},
        {3, 1},   {1, 1},   {-1, 1},  {-3, 1},  {-4, 2},  {-12, 2},  {-13, 3}, {-19, 3},
        {-20, 5}, {-28, 5}, {-29, 4}, {-61, 4}, {-62, 5}, {-250, 5},
    };
    for (const Case& c : cases) {
        // While a row still moves, slideRowsIn returns the same row. Speed is chosen by distance
        // and side: 62 gives 5, 61 gives 4, and on the left -19 gives 3 but -20 gives 5. Each move
        // also adds the step to y.
        int row = c.x > 0 ? 1 : 2;  // rows from the right are odd
        scene.rowPos[row] = {c.x, 7};
        EXPECT_EQ(scene.slideRowsIn(row), row) << c.x;
        EXPECT_EQ(scene.speed, c.step) << c.x;
        EXPECT_EQ(scene.rowPos[row].x, c.x > 0 ? c.x - c.step : c.x + c.step) << c.x;
        EXPECT_EQ(scene.rowPos[row].y, 7 + c.step) << c.x;
    }
    // A row in place moves nothing and hands on to the next, 4 to 0.
    for (int row = 0; row < 5; ++row) {
        scene.rowPos[row] = {0, 99};
        // Row 4 wraps around to 0.
        EXPECT_EQ(scene.slideRowsIn(row), (row + 1) % 5);
        EXPECT_EQ(scene.speed, 0);
        EXPECT_EQ(scene.rowPos[row].y, 99);
    }
    // From the start positions the rows need 49, 52, 53, 56 and 57 moves.
    scene.resetRows();
    const int moves[] = {49, 52, 53, 56, 57};
    for (int row = 0; row < 5; ++row) {
        int n = 0;
        while (scene.rowPos[row].x != 0) {
            scene.slideRowsIn(row);
            ++n;
        }
        EXPECT_EQ(n, moves[row]) << row;
        EXPECT_EQ(scene.rowPos[row].y, kPlaces[row].y) << row;
    }
}

}  // namespace
