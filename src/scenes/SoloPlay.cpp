/*
 * Runs the one-player scene as a per-frame state machine. update calls the handler of state and
 * then increments counter, so a handler that resets counter gives the next state counter 1 on its
 * first frame of its own. Start and NewGame also run the following handler in the same frame.
 * During play, the well controller ctrl raises lockedFlag and sets linesCleared, and updateScoring
 * consumes them to drive level, points, combo, grade, music, background and fall speed. The float
 * anim is reused by each state for its own animation or timer, and a ranking result is placed
 * through scoreTable's findRank, reread and insert.
 */
#include "scenes/SoloPlay.h"

#include <string>

#include "kit/Kit.h"
#include "kit/base/CRand.h"
#include "shell/Graphics.h"
#include "shell/Input.h"
#include "shell/Manifest.h"
#include "shell/SceneId.h"
#include "shell/Sound.h"
#include "shell/Text.h"

namespace {

// Clear levels: "EASY" ends at 300, the other difficulties at 1000.
constexpr int kEasyClearLevel = 300;
constexpr int kClearLevel = 1000;
constexpr int kEasy = 0;
constexpr int kDeath = 3;
// The highest grade index; updateScoring raises grade no further than this.
constexpr int kTopGrade = kGrades - 1;

// Points of a clearing lock: combo * K + B, by rows cleared (index 1..4).
constexpr int kComboPoints[5] = {0, 300, 450, 600, 750};
// Indexed by rows cleared, with combo counted before this lock adds to it. A first clearing lock
// of three rows scores 0 * 600 + 750 = 750. A third clearing lock in a row, clearing four rows at
// combo 2, scores 2 * 750 + 2000 = 3500.
constexpr int kBasePoints[5] = {0, 100, 250, 750, 2000};

// Music on reaching hundred k (1..10); None: the music goes on.
constexpr BgmId kHundredMusic[11] = {
    BgmId::None,        BgmId::None, BgmId::SoloOver200, BgmId::None,        BgmId::SoloOver400, BgmId::None,
    BgmId::SoloOver600, BgmId::None, BgmId::SoloOver800, BgmId::SoloOver900, BgmId::None,
};

// Background of hundred k (0..10).
constexpr ImageId levelBackgrounds[11] = {
    ImageId::Bg01, ImageId::Bg02, ImageId::Bg03, ImageId::Bg04, ImageId::Bg05, ImageId::Bg06,
    ImageId::Bg07, ImageId::Bg08, ImageId::Bg09, ImageId::Bg10, ImageId::Bg11,
};

// Codes of the name wheel: 32..122 are characters, then delete and end.
constexpr int kWheelFirst = 32;
// Delete and end follow the last character code on the wheel, so Left from the first code wraps to
// end and Right from end wraps to the first.
constexpr int kWheelDelete = 123;
constexpr int kWheelEnd = 124;
// Every code from 32 to 124: 91 characters plus delete and end, 93 in all. The wheel drawing takes
// positions modulo this.
constexpr int kWheelSize = 93;

// True when the given bit is set in player 0's input of that kind.
bool has(const Input* input, InputKind kind, InputBit b) { return (input->get(0, kind) & bit(b)) != 0; }

// Truncation toward zero, as the drawing does with positions.
int trunc(float v) { return static_cast<int>(v); }

// The popups slide in from far left over their first 32 frames.
int slideOffset(int t) { return t <= 32 ? (32 - t) * (32 - t) : 0; }

// A popup timer runs 1..limit + 1 and then stops at 0.
int advanceTimer(int t, int limit) { return t > limit ? 0 : t + 1; }

}  // namespace

SoloPlay::SoloPlay() : Mode(), scoreTable(), fade(), ctrl(), gameData() {}

int SoloPlay::image(ImageId id) const { return images[img(id)]; }

void SoloPlay::drawSprite(ImageId id, int sx, int sy, int w, int h, float x, float y, int alpha) {
    graphics->setSourceRect(sx, sy, w, h);
    graphics->draw(image(id), x, y, true, alpha, 255, 255, 255);
}

int SoloPlay::flashingFont() const { return image(counter % 4 == 0 ? ImageId::WhiteFont : ImageId::Font); }

// Relies on updateScoring clamping level to exactly 300 or 1000 when a clear level is crossed, so
// a game that topped out below it never matches.
bool SoloPlay::isCleared() const {
    return level == kClearLevel || (level == kEasyClearLevel && mode == kEasy);
}

void SoloPlay::update() {
    switch (state) {
        case Start:
            runStart();
            runIntro();
            break;
        case Intro:
            runIntro();
            break;
        case NewGame:
            runNewGame();
            runDifficultyMenu();
            break;
        case DifficultyMenu:
            runDifficultyMenu();
            break;
        case Countdown:
            runCountdown();
            break;
        case Play:
            runPlay();
            break;
        case Shutter:
            runShutter();
            break;
        case EndMessage:
            runEndMessage();
            break;
        case NameEntry:
            runNameEntry();
            break;
        case Continue:
            runContinue();
            break;
        case Leave:
            runLeave();
            break;
        default:
            break;
    }
    counter += 1;
}

// Draws one opaque blank frame before giving the fade its new target, then resets the well
// controller with the data tables. counter is zeroed so that runIntro, which runs in this same
// frame, starts the frame at alpha 0.
void SoloPlay::runStart() {
    playBgm(BgmId::None);
    boardPos = BoardPos{112, 0};
    fade.set(image(ImageId::Blank), 255);
    fade.draw(graphics);
    fade.set(image(ImageId::Bg00), 8);
    ctrl.reset(graphics, images, input, &gameData);
    state = Intro;
    counter = 0;
}

void SoloPlay::runIntro() {
    fade.draw(graphics);
    ctrl.drawFrame(&boardPos, 8 * counter, true);
    // The frame alpha rises by 8 a frame until the intro ends on counter 32.
    if (counter == 32) {
        state = NewGame;
        counter = 0;
    }
}

// Clears everything of the last game. mode -1 keeps the HUD on its selecting line until the menu
// returns a choice.
void SoloPlay::runNewGame() {
    playBgm(BgmId::ModeSelect);
    // The next piece shown in the menu was drawn before this seeding.
    kit::srand(kit::tickCount());
    state = DifficultyMenu;
    score = 0;
    grade = 0;
    comboTimer = 0;
    gradeTimer = 0;
    levelTimer = 0;
    pointsTimer = 0;
    combo = 0;
    erased = 0;
    fallCount = 0;
    time = 0;
    level = 0;
    menuCursor = 0;
    mode = -1;
}

void SoloPlay::runDifficultyMenu() {
    fade.draw(graphics);
    ctrl.drawFrame(&boardPos, 255, true);
    drawHud();
    mode = updateModeMenu();
    if (mode != -1) {
        // The chosen difficulty indexes the speed table. Hundred 0 is the starting speed, and
        // updateScoring moves on to later hundreds.
        ctrl.setSpeed(&gameData.speeds[mode][0]);
        fade.set(image(ImageId::Bg01), 8);
        // Countdown first runs with counter 1, so its c % 30 == 0 reset never fires for the first
        // digit; this sets that digit's drop start instead.
        anim = 32.0f;
        state = Countdown;
        counter = 0;
    }
}

int SoloPlay::updateModeMenu() {
    const float x = static_cast<float>(boardPos.x + 8);
    // The other items are drawn dimmed through the alpha blend mode, which
    // stays set after the menu.
    graphics->setBlend(1);
    for (int i = 0; i < 4; ++i) {
        if (i == menuCursor) {
            continue;
        }
        graphics->setSourceRect(0, 64 + 16 * i, 80, 16);
        graphics->draw(image(ImageId::Words), x, static_cast<float>(boardPos.y + 80 + 16 * i), false, 128,
                       255, 255, 255);
    }
    // The chosen item is read from row 128 + 16 * cursor, at x 80 on one frame in four and x 0
    // otherwise, which makes it flash.
    drawSprite(ImageId::Words, counter % 4 == 0 ? 80 : 0, 128 + 16 * menuCursor, 80, 16, x,
               static_cast<float>(boardPos.y + 80 + 16 * menuCursor));

    if (has(input, InputKind::Repeat, InputBit::Up)) {
        playSe(SeId::Cursor);
        menuCursor -= 1;
    }
    if (has(input, InputKind::Repeat, InputBit::Down)) {
        playSe(SeId::Cursor);
        menuCursor += 1;
    }
    // Up and Down on the same frame cancel. The cursor wraps, so Up from 0 gives -1 and then 3.
    if (menuCursor < 0) {
        menuCursor = 3;
    }
    if (menuCursor > 3) {
        menuCursor = 0;
    }
    if (has(input, InputKind::Repeat, InputBit::Button1)) {
        playSe(SeId::Decide);
        return menuCursor;
    }
    return -1;
}

void SoloPlay::runCountdown() {
    const int c = counter;
    playBgm(BgmId::None);
    fade.draw(graphics);
    ctrl.drawFrame(&boardPos, 255, true);
    drawHud();

    // Since the countdown starts at c = 1, the word row is 64 for one frame, 80 at c 2-3, 96 at c
    // 4-5 and 112 from c 6 on.
    const int wordY = c < 6 ? 64 + 16 * (c / 2) : 112;
    drawSprite(ImageId::Words, 80, wordY, 80, 16, static_cast<float>(boardPos.x + 8),
               static_cast<float>(boardPos.y + 96));

    // c 1-29 shows 3, 30-59 shows 2 and 60-89 shows 1. anim is divided before drawing, so a drop
    // begins 25 pixels up (32 / 1.25 = 25.6, truncated) and shrinks by a fifth each frame.
    if (c < 90) {
        // Each digit drops into place from 32 pixels above.
        if (c % 30 == 0) {
            playSe(SeId::Cursor);
            anim = 32.0f;
        }
        anim = static_cast<float>(anim / 1.25);
        drawTextEx(boardPos.x + 40, boardPos.y + 128 - trunc(anim), graphics, image(ImageId::FontBig), 16, 16,
                   -4, "%d", 3 - c / 30);
    } else {
        // The start word stands, then shoots up faster and faster.
        if (c == 90) {
            playSe(SeId::Cursor);
            // Grows by 1.25 each frame from 0.0625, reaching about 63 pixels by c = 120.
            anim = 0.0625f;
        }
        anim = static_cast<float>(anim * 1.25);
        drawSprite(ImageId::Words, 160, c % 4 == 0 ? 176 : 160, 24, 16, static_cast<float>(boardPos.x + 36),
                   static_cast<float>(boardPos.y + 128) - anim);
    }

    // The start word is still drawn on this last frame. counter is not reset, so it keeps running
    // through play.
    if (c == 120) {
        state = Play;
        playBgm(BgmId::SoloPlay);
    }
}

void SoloPlay::runPlay() {
    fade.draw(graphics);
    // When step returns 1 the game ends. The board is still drawn and the frame still scored after
    // the switch, and anim 120 starts the shutter.
    if (ctrl.step(0) == 1) {
        anim = 120.0f;
        playBgm(BgmId::None);
        state = Shutter;
    }
    ctrl.drawBoard(&boardPos);
    updateScoring();
    drawHud();
}

void SoloPlay::runShutter() {
    // The controller still advances one frame on each shutter frame, so the well keeps animating
    // under it.
    ctrl.advanceFrame();
    fade.draw(graphics);
    ctrl.drawBoard(&boardPos);
    drawHud();
    anim = anim - 1;
    // The shutter rises from the well floor, its bottom edge fixed.
    drawSprite(ImageId::Frame, 96, 0, 96, 168 - trunc(2 * anim), static_cast<float>(boardPos.x),
               static_cast<float>(boardPos.y + 40) + 2 * anim);
    ctrl.drawFrame(&boardPos, 255, false);
    // At anim 0 the shutter reaches its full 168 pixels. Its bottom edge stays at boardPos.y + 208
    // throughout, since y + height = 40 + 2 * anim + 168 - 2 * anim. A clear starts from 240, so
    // it takes twice the 120 frames of a top-out.
    if (anim <= 0) {
        playSe(SeId::ShutOut);
        // The message after a clear stays three times as long, 360 frames against 120.
        anim = isCleared() ? 360.0f : 120.0f;
        state = EndMessage;
    }
}

void SoloPlay::runEndMessage() {
    fade.draw(graphics);
    ctrl.drawBoard(&boardPos);
    drawHud();
    drawSprite(ImageId::Frame, 96, 0, 96, 176, static_cast<float>(boardPos.x),
               static_cast<float>(boardPos.y + 40));
    ctrl.drawFrame(&boardPos, 255, false);

    // Flashes by anim, which steps by whole frames here, rather than by counter.
    const int font = image(trunc(anim) % 4 == 0 ? ImageId::WhiteFont : ImageId::Font);
    if (isCleared()) {
        // Indexed by difficulty, so a clear of 0 "EASY" suggests the next mode up.
        static constexpr const char* kNextTime[4] = {
            "Please challenge a normal mode next time!",
            "Please challenge a master mode next time!",
            "          You are a super player!",
            "        You are a perfect player!!!",
        };
        drawSprite(ImageId::Blank, 0, 0, 320, 56, 0.0f, 80.0f, 192);
        drawText(32, 88, graphics, font, "              Congratulations!!");
        drawText(32, 104, graphics, font, "%s", kNextTime[mode]);
        drawText(32, 120, graphics, font, "          Thank you for playing.");
    } else {
        drawSprite(ImageId::Blank, 0, 0, 320, 24, 0.0f, 80.0f, 192);
        drawText(128, 88, graphics, font, "GAME OVER");
    }

    anim = anim - 1;
    if (anim <= 0) {
        // findRank uses the table as last read. -1 means the score takes no place, so name entry
        // is skipped.
        if (scoreTable.findRank(score, mode) != -1) {
            state = NameEntry;
            // The name band starts at the message band's height: 96 - 40 = 56 after a clear and 96
            // - 72 = 24 after a game over.
            anim = isCleared() ? 40.0f : 72.0f;
            name[0] = ' ';
            name[1] = ' ';
            name[2] = ' ';
            name[3] = '\0';
            namePos = 0;
            // Code 65 is 'A' in ASCII, so the wheel opens on that letter, with the cursor on the
            // first of three blank cells.
            nameChar = 65;
        } else {
            state = Continue;
            counter = 0;
        }
    }
}

void SoloPlay::runNameEntry() {
    playBgm(BgmId::HiScore);
    fade.draw(graphics);
    drawHud();
    ctrl.drawFrame(&boardPos, 255, true);
    drawSprite(ImageId::Frame, 96, 0, 96, 176, static_cast<float>(boardPos.x),
               static_cast<float>(boardPos.y + 40));
    ctrl.drawFrame(&boardPos, 255, false);
    // The band grows from the message band's height to 96 pixels.
    drawSprite(ImageId::Blank, 0, 0, 320, 96 - trunc(anim), 0.0f, 80.0f, 192);

    const int font = flashingFont();
    drawText(90, 88, graphics, font, "Please input your name.");
    char timeText[12];
    // The table in memory changes only at the reread below, so within this scene this place
    // matches the one found when name entry began.
    const int place = scoreTable.findRank(score, mode);
    drawText(80, 100, graphics, font, "%s [%s]%d %d %s", rankLabels[place], gradeNames[grade], score, level,
             formatTime(time, timeText));

    if (updateNameEntry() == 1) {
        // The result goes into the ranking file as it stands now: the player
        // may have edited or restored it since the scene read it.
        scoreTable.reread(mode);
        const int placeNow = scoreTable.findRank(score, mode);
        // The place is looked up again after the reread, since the file as it reads now may rank
        // the score lower or not at all.
        if (placeNow != -1) {
            scoreTable.insert(placeNow, mode, score, level, time, name);
        } else {
            std::string line = std::string("ranking file ") + rankingFilePath(mode) + ": a score of " +
                               std::to_string(score) +
                               " no longer ranks in it as it reads now, so it is not stored";
            kit::report(line.c_str());
        }
        state = Continue;
        counter = 0;
    }
    // anim shrinks by a fifth each frame and snaps to 0 once it is no longer above 0.25, so the
    // band reaches its full 96 pixels.
    if (anim > 0.25f) {
        anim = static_cast<float>(anim / 1.25);
    } else {
        anim = 0.0f;
    }
}

void SoloPlay::runContinue() {
    playBgm(BgmId::GameOver);
    fade.draw(graphics);
    drawHud();
    ctrl.drawFrame(&boardPos, 255, true);
    // The shutter opens downward, drawn with the value of the frame before.
    drawSprite(ImageId::Frame, 96, 0, 96, trunc(anim) - 8, static_cast<float>(boardPos.x),
               static_cast<float>(boardPos.y + 216) - anim);
    // The bottom edge again stays at boardPos.y + 208 (216 - anim + anim - 8). The shutter shrinks
    // by 2 pixels a frame, or by 18 while Button2 adds its 8.
    anim = static_cast<float>(176 - 2 * counter);
    ctrl.drawFrame(&boardPos, 255, false);
    drawText(132, 116, graphics, image(ImageId::Font), "CONTINUE?");
    // The digit counts down from 9 to 0, one step per 100 counter steps; Leave begins once counter
    // reaches 999.
    drawTextEx(152, 128, graphics, image(ImageId::FontBig), 16, 16, 0, "%d", 9 - counter / 100);

    // Holding Button2 adds 8 to the frame's own increment of 1, so the count runs nine times as
    // fast.
    if (has(input, InputKind::Held, InputBit::Button2)) {
        counter += 8;
    }
    if (counter >= 999) {
        state = Leave;
        counter = 0;
    }
    // A press in the frame in which the count ends still continues.
    if (has(input, InputKind::Pressed, InputBit::Button1)) {
        ctrl.reset(graphics, images, input, &gameData);
        fade.set(image(ImageId::Bg00), 8);
        counter = 0;
        state = NewGame;
    }
}

// Fades the screen to the blank image and fades the frame out, by 8 alpha a frame, and asks for
// the rankings scene when counter reaches 32.
void SoloPlay::runLeave() {
    fade.draw(graphics);
    drawSprite(ImageId::Blank, 0, 0, 320, 240, 0.0f, 0.0f, 8 * counter);
    ctrl.drawFrame(&boardPos, 255 - 8 * counter, true);
    if (counter == 32) {
        *sceneRequest = static_cast<int>(SceneId::ScoreDisplay);
    }
}

// Runs once per play frame, after ctrl.step; time counts the frames of play.
void SoloPlay::updateScoring() {
    time += 1;
    if (ctrl.lockedFlag == 0) {
        return;
    }
    // Clearing the flag acknowledges the lock, so each lock is scored once.
    ctrl.lockedFlag = 0;
    // A lock never brings the level onto a hundred; only rows do.
    level += 1;
    // From 198 a lock gives 199. From 199 it would give 200, so it is set back to 199.
    if (level % 100 == 0) {
        level -= 1;
    }
    fallCount += 1;

    const int n = ctrl.linesCleared;
    // A lock that clears no rows breaks the combo.
    if (n == 0) {
        combo = 0;
        return;
    }
    pointsTimer = 1;
    // combo is the number of clearing locks in a row before this one.
    points = combo * kComboPoints[n] + kBasePoints[n];
    level += n;
    score += points;
    erased += n;

    // A hundred was crossed when the remainder fell. For example, 198 + 3 rows gives 201, and 1 <
    // 98; 199 + 1 gives 200, and 0 < 99. k is the new hundred.
    if (level % 100 < (level - n) % 100) {
        const int k = level / 100;
        playSe(SeId::LevelUp);
        const BgmId music = kHundredMusic[k];
        // The music of hundred 9 plays only in "DEATH"; entries of None leave the current music
        // playing.
        if (music != BgmId::None && (music != BgmId::SoloOver900 || mode == kDeath)) {
            playBgm(music);
        }
        fade.set(image(levelBackgrounds[k]), 8);
        levelTimer = 1;
        // Speed changes only up to hundred 9; a crossing to 1000 ends the game below.
        if (k <= 9) {
            ctrl.setSpeed(&gameData.speeds[mode][k]);
        }
        // Either clear clamps level to exactly the clear level, which isCleared and the HUD cap
        // test for. It then ends play through the shutter with the longer 240-frame delay, and
        // runPlay no longer runs once state has changed.
        if (mode == kEasy && level >= kEasyClearLevel) {
            playBgm(BgmId::Clear);
            anim = 240.0f;
            state = Shutter;
            level = kEasyClearLevel;
        }
        if (level >= kClearLevel) {
            playBgm(BgmId::Clear);
            anim = 240.0f;
            state = Shutter;
            level = kClearLevel;
        }
    }

    // combo counts this clearing lock only after its points are taken, so the combo popup starts
    // from the second clearing lock in a row.
    combo += 1;
    if (combo >= 2) {
        comboTimer = 1;
    }
    // "SS" is the top grade: a score past the last threshold keeps it.
    if (grade < kTopGrade && score >= gameData.gradeScores[grade]) {
        playSe(SeId::HiScore);
        // Grade rises by at most one step per clearing lock, even if score passes several
        // thresholds at once.
        grade += 1;
        gradeTimer = 1;
    }
    // lastLines picks the row of the points popup. Zeroing linesCleared is the second half of the
    // handshake with the controller.
    lastLines = n;
    ctrl.linesCleared = 0;
}

// Drawn in every state from the menu on. The popup timers advance only here, one step per call.
void SoloPlay::drawHud() {
    char timeText[12];
    formatTime(time, timeText);
    drawTextEx(boardPos.x - 2, 220, graphics, image(ImageId::FontBig), 16, 16, -4, "%s", timeText);
    drawSprite(ImageId::Blank, 0, 0, 96, 64, 212.0f, 76.0f, 128);
    // Grade g uses the cell at x 32 * (g + 1); cell 0 is the blink image drawn by drawGradeBlink.
    drawSprite(ImageId::Rank, 32 * (grade + 1), 0, 32, 32, 224.0f, 40.0f);

    // The shown goal is the end of the current hundred, capped at the clear level. Level 250 shows
    // 299, level 1000 shows 1000, and level 300 in "EASY" shows 300.
    int cap = level - level % 100 + 99;
    if (cap > kClearLevel) {
        cap = kClearLevel;
    }
    if (mode == kEasy && cap > kEasyClearLevel) {
        cap = kEasyClearLevel;
    }
    const int font = image(ImageId::Font);
    drawText(216, 80, graphics, font, "SCORE:%d", score);
    drawText(216, 88, graphics, font, "NEXT :%d", gameData.gradeScores[grade]);
    drawText(216, 96, graphics, font, "ERASE:%d", erased);
    drawText(216, 104, graphics, font, "FALL :%d", fallCount);
    drawText(216, 112, graphics, font, "LEVEL:%d/%d", level, cap);
    // mode is -1 while the menu is open, which is no index of kDifficultyNames.
    if (mode == -1) {
        drawText(216, 120, graphics, font, "MODE :SELECTING");
    } else {
        drawText(216, 120, graphics, font, "MODE :%s", kDifficultyNames[mode]);
    }

    if (comboTimer != 0) {
        drawComboPopup();
    }
    if (gradeTimer != 0) {
        drawGradeBlink();
    }
    if (levelTimer != 0) {
        advanceLevelTimer();
    }
    if (pointsTimer != 0) {
        drawPointsPopup();
    }
}

void SoloPlay::drawComboPopup() {
    drawText(48 - slideOffset(comboTimer), 128, graphics, flashingFont(), "%d COMBO!!", combo);
    comboTimer = advanceTimer(comboTimer, 64);
}

void SoloPlay::drawGradeBlink() {
    // Shows the blink cell when gradeTimer is 2-3, 6-7 and so on, over 33 frames in all.
    if ((gradeTimer / 2) % 2 == 1) {
        drawSprite(ImageId::Rank, 0, 0, 32, 32, 224.0f, 40.0f);
    }
    gradeTimer = advanceTimer(gradeTimer, 32);
}

void SoloPlay::advanceLevelTimer() { levelTimer = advanceTimer(levelTimer, 64); }

void SoloPlay::drawPointsPopup() {
    const int d = slideOffset(pointsTimer);
    // The source row is 16 * (lastLines + 11): 192 for one row, up to 240 for four. x 96 is the
    // flash frame.
    drawSprite(ImageId::Words, counter % 4 == 0 ? 96 : 0, 16 * (lastLines + 11), 96, 16,
               static_cast<float>(16 - d), 104.0f);
    drawText(48 - d, 120, graphics, flashingFont(), "%d pts", points);
    pointsTimer = advanceTimer(pointsTimer, 64);
}

int SoloPlay::updateNameEntry() {
    const int font16 = image(ImageId::Font16);
    drawTextEx(136, 120, graphics, font16, 16, 16, 0, "%s", name);
    // Cells are 16 pixels wide from x 136; at namePos 3 the cursor sits just past the third
    // letter.
    const int cellX = 136 + 16 * namePos;
    // The cursor cell alternates between the cursor glyph and the current wheel code every 15
    // frames.
    if ((counter / 15) % 2 == 1) {
        drawTextEx(cellX, 120, graphics, font16, 16, 16, 0, "~");
    } else {
        drawTextEx(cellX, 120, graphics, font16, 16, 16, 0, "%c", nameChar);
    }
    // Fifteen codes around the current one, fading toward the ends.
    for (int i = 0; i < 15; ++i) {
        // Shows code nameChar - 7 + i, wrapped into 32..124, so i = 7 is the current code at x
        // 156. The double modulo keeps negative values in range: from 32, i = 0 gives -7, which
        // becomes 86, so code 118.
        const int offset = ((nameChar - 39 + i) % kWheelSize + kWheelSize) % kWheelSize;
        const int distance = i < 7 ? 7 - i : i - 7;
        // Alpha falls from 255 at the centre to 31 at either end.
        drawTextAlpha(86 + 10 * i, 152, graphics, image(ImageId::Font), 255 - 32 * distance, "%c",
                      kWheelFirst + offset);
    }
    if (counter % 4 == 0) {
        drawText(156, 152, graphics, image(ImageId::WhiteFont), "%c", nameChar);
        drawTextEx(152, 148, graphics, font16, 16, 16, 0, "}");
    }

    if (has(input, InputKind::Repeat, InputBit::Left)) {
        playSe(SeId::Cursor);
        nameChar -= 1;
        if (nameChar < kWheelFirst) {
            nameChar = kWheelEnd;
        }
    }
    if (has(input, InputKind::Repeat, InputBit::Right)) {
        playSe(SeId::Cursor);
        nameChar += 1;
        if (nameChar > kWheelEnd) {
            nameChar = kWheelFirst;
        }
    }

    if (!has(input, InputKind::Pressed, InputBit::Button1)) {
        return 0;
    }
    playSe(SeId::Decide);
    // Delete steps back first and then blanks that cell; at position 0 it blanks the first cell.
    if (nameChar == kWheelDelete) {
        if (namePos > 0) {
            namePos -= 1;
        }
        name[namePos] = ' ';
        return 0;
    }
    // End accepts the name as it stands, blanks included.
    if (nameChar == kWheelEnd) {
        return 1;
    }
    // After three letters, a further letter replaces the third.
    if (namePos == 3) {
        namePos = 2;
    }
    name[namePos] = static_cast<char>(nameChar);
    namePos += 1;
    // The wheel jumps to end so that the next press finishes the entry.
    if (namePos == 3) {
        nameChar = kWheelEnd;
    }
    return 0;
}
