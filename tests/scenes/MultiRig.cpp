/*
 * Builds the multi-player rig on SceneRig. The setup handed to SceneRig writes a settings file
 * that gives headless joypads 0 to 2 to players 1 to 3, switches those pads on and seeds the tick
 * count. toPlay steps from the first frame through the entry and countdown into play. clearingLock
 * builds on lockOverRows and then runs the one frame in which the seat reads its lock.
 */
#include "MultiRig.h"

#include <gtest/gtest.h>

#include "support/headless/Headless.h"

namespace {

constexpr const char* kSettings =
    "[JoyPad1]\nPlayer=1\nButton1=0\nButton2=1\nButton3=2\nButton4=3\n"
    "[JoyPad2]\nPlayer=2\nButton1=0\nButton2=1\nButton3=2\nButton4=3\n"
    "[JoyPad3]\nPlayer=3\nButton1=0\nButton2=1\nButton3=2\nButton4=3\n";

}  // namespace

MultiRig::MultiRig(std::uint32_t seedTicks)
    : SceneRig(SceneId::MultiPlay, [seedTicks] {
          test::writeFile("setting.ini", kSettings);
          for (int id = 0; id < 3; ++id) {
              kit::headless::setJoypad(id, true);
          }
          kit::headless::setTickCount(seedTicks);
      }) {}

void MultiRig::toPlay(const std::vector<int>& players) {
    toEntry();
    press(keys::Button1, players);
    // Wait out the entry when the press did not end it, for at most 900 frames.
    if (matchState() == static_cast<int>(MatchState::Entry)) {
        runUntil([&] { return matchState() != static_cast<int>(MatchState::Entry); }, 900);
    }
    ASSERT_EQ(matchState(), static_cast<int>(MatchState::Countdown));
    runUntil([&] { return matchState() == static_cast<int>(MatchState::Play); }, 120);
}

int MultiRig::queued(int s) {
    int n = 0;
    // The queue ends at its first -1 entry; a full queue stops the count at 8.
    while (n < 8 && seat(s).ctrl.garbageQueue[n] != -1) {
        ++n;
    }
    return n;
}

void MultiRig::lockOverRows(int s, int rows) {
    // Every filled cell gets colour 2, whatever its column and row.
    SceneRig::lockOverRows(seat(s).ctrl, s, rows, [](int, int) { return 2; });
}

void MultiRig::clearingLock(int s, int rows) {
    lockOverRows(s, rows);
    frame();  // the locked state: the seat reads the lock in this frame
    ASSERT_EQ(seat(s).ctrl.lockedFlag, 0);
}
