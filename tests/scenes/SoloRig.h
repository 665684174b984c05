// The solo game from the logo on (SceneRig, in a scratch folder of its own),
// with the steps that take it to the difficulty menu, into play and to a
// top-out.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "SceneRig.h"
#include "scenes/SoloPlay.h"

class SoloRig : public SceneRig {
public:
    // prepare runs in the scratch folder before the program starts (to write
    // ranking files, for example).
    explicit SoloRig(const std::function<void()>& prepare = {});

    // The running scene when it is the solo game, else null.
    SoloPlay* solo() { return scene<SoloPlay>(); }

    // Taps Button1 from the logo on until the title hands over to the solo
    // game; the first solo frame has run when it returns true.
    bool enterSoloFromTitle();
    // From the logo to the difficulty menu's first frame.
    bool reachDifficultyMenu();
    // Moves the menu cursor down by downs, chooses, and runs the countdown
    // into the first play frame (the first step of the well).
    bool startGame(int downs);
    // Hard-drops pieces until the well tops out: the frame of the top-out
    // has run when it returns true.
    bool topOut();
    // Frames the scene stays in its current state (the frame that leaves it
    // included).
    int framesInState(int limit = 5000);

    // Ten ranking lines, best first, from score high downward by step.
    static std::string rankingText(int high, int step);
    // Writes text as the ranking of every difficulty.
    static void writeEveryRanking(const std::string& text);

private:
    // Until done holds before a frame (at most limit frames), player 0
    // holds key down and up on alternate frames, starting down; then lets go.
    void pressEveryOtherFrame(int key, int limit, const std::function<bool()>& done);
};

// A solo scene of the test's own beside the rig's program, for driving one
// of its parts directly: it has the program's drawing, images and input, and
// starts in state.
class SoloPartTest : public ::testing::Test {
protected:
    explicit SoloPartTest(SoloPlay::State state) : state_(state) {}
    void SetUp() override;

    std::unique_ptr<SoloRig> game;
    std::unique_ptr<SoloPlay> solo;

private:
    SoloPlay::State state_;
};
