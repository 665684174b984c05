// The one-player game: an intro, the difficulty menu, a countdown, play, the
// shutter, the end message, name entry when the result ranks, the continue
// prompt and the fade-out to the rankings. One game after another runs in the
// same scene while the player continues.
#pragma once

#include "board/BoardPos.h"
#include "board/GameData.h"
#include "board/QuorvelCtrl.h"
#include "scenes/BgFade.h"
#include "scenes/ScoreTable.h"
#include "shell/ImageId.h"
#include "shell/Mode.h"

// Grade names of the name-entry line, by grade 0..7.
inline constexpr const char* gradeNames[8] = {"F", "E", "D", "C", "B", "A", "S", "SS"};
// Ranking places of the name-entry line, by place 0..9.
inline constexpr const char* rankLabels[10] = {"1st", "2nd", "3rd", "4th", "5th",
                                               "6th", "7th", "8th", "9th", "10th"};

class SoloPlay : public Mode {
public:
    // The states of Mode::state.
    enum State : int {
        Start = 0,
        Intro = 1,
        NewGame = 2,
        DifficultyMenu = 3,
        Countdown = 4,
        Play = 5,
        Shutter = 6,
        EndMessage = 7,
        NameEntry = 8,
        Continue = 9,
        Leave = 10,
    };

    // Reads the four ranking files and the data files.
    SoloPlay();

    void update() override;

    // One frame of the difficulty menu: the chosen difficulty 0..3 on the
    // frame of the choice, else -1.
    int updateModeMenu();
    // The scoring of one play frame: time, the lock handshake with the well,
    // level, points, combo, grade and the changes at each hundred levels.
    void updateScoring();
    // The solo display and its popups; advances the popup timers.
    void drawHud();
    void drawComboPopup();
    void drawGradeBlink();
    void advanceLevelTimer();
    void drawPointsPopup();
    // One frame of the name wheel: 1 on the frame the entry ends, else 0.
    int updateNameEntry();

    // Whether the game that just ended reached its clear level.
    bool isCleared() const;

    int points = 0;
    ScoreTable scoreTable;
    int menuCursor = 0;
    float anim = 0.0f;
    BgFade fade;
    // The difficulty: 0 "EASY" .. 3 "DEATH"; -1 while the menu is open.
    int mode = -1;
    int levelTimer = 0;
    int gradeTimer = 0;
    int comboTimer = 0;
    int pointsTimer = 0;
    int lastLines = 1;
    char name[4] = {' ', ' ', ' ', '\0'};
    int nameChar = 65;
    int namePos = 0;
    int score = 0;
    int grade = 0;
    int level = 0;
    int time = 0;
    int fallCount = 0;
    int combo = 0;
    int erased = 0;
    QuorvelCtrl ctrl;
    BoardPos boardPos = {112, 0};
    GameData gameData;

private:
    void runStart();
    void runIntro();
    void runNewGame();
    void runDifficultyMenu();
    void runCountdown();
    void runPlay();
    void runShutter();
    void runEndMessage();
    void runNameEntry();
    void runContinue();
    void runLeave();

    // Cuts (sx, sy, w, h) from an image of the table and draws it at (x, y)
    // with the given alpha (255: opaque).
    void drawSprite(ImageId id, int sx, int sy, int w, int h, float x, float y, int alpha = 255);
    int image(ImageId id) const;
    // The font of flashing texts: white one frame in four.
    int flashingFont() const;
};
