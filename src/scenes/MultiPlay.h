// The local game for two to four players at one machine, match after match:
// an entry with a count from 9 to 0 in which players join with Button1, a
// silent countdown, the match, in which clearing rows sends garbage to an
// opponent, and a result. An entry that ends with fewer than two players
// joined fades out and returns to the title.
#pragma once

#include "board/GameData.h"
#include "scenes/BgFade.h"
#include "scenes/PlayerSlot.h"
#include "shell/Mode.h"

// The values of Mode::state in this scene.
enum class MatchState : int {
    Start = 0,
    FadeIn = 1,
    Entry = 2,
    Countdown = 3,
    Play = 4,
    Result = 5,
    FadeOut = 16,
    Leave = 17,
};

class MultiPlay : public Mode {
public:
    MultiPlay();

    void update() override;
    // The first seat after current, in the cyclic order 0..3, that is
    // playing and is not attacker; current when there is none.
    int nextTarget(int attacker, int current);

    int levelIndex;  // the speed record in use, gameData.speeds[1][levelIndex]
    BgFade fade;
    GameData gameData;
    PlayerSlot seats[4];  // seat i is played by input player i

private:
    void enter(MatchState next);
    bool inState(MatchState s) const { return state == static_cast<int>(s); }
    // The background and the four seats, each under its own offset.
    void runSeats();
    void drawFullScreen(int alpha);
    void drawWord(int x, int y, int w, int h, int atX, int atY);
    int countSeats(SeatState s) const;
    void setAllSpeeds();

    void start();
    void fadeIn();
    void entry();
    void countdown();
    void play();
    void result();
    void fadeOut();
};
