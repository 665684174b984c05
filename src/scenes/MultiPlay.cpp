/*
 * Runs the multi-player scene as a state machine on Mode::state: update calls one handler per
 * frame and then adds one to counter, while enter sets it to 0, so every state's first frame sees
 * counter 1. Start prepares the four seats once; the scene then cycles through Entry, Countdown,
 * Play and Result, and leaves through FadeOut and Leave. The seats run and draw themselves through
 * runSeats, each under its own offset. The scene moves them between SeatState values at the state
 * changes, owns the speed record they share, and answers their nextTarget calls.
 */
#include "scenes/MultiPlay.h"

#include "kit/Kit.h"
#include "kit/base/CRand.h"
#include "shell/Graphics.h"
#include "shell/ImageId.h"
#include "shell/SceneId.h"
#include "shell/Sound.h"
#include "shell/Text.h"

namespace {

// Every well plays the speed records of the second difficulty.
constexpr int kSpeedTable = 1;
// Highest index into a row of gameData.speeds; play stops raising levelIndex here.
constexpr int kLastLevelIndex = 9;
// The entry counts down from 9, one step per this many frames; on frame
// 900 it would pass 0, which ends the entry.
constexpr int kFramesPerCount = 90;
constexpr int kCountdownFrames = 120;
constexpr int kResultFrames = 240;
constexpr int kFadeFrames = 32;

}  // namespace

MultiPlay::MultiPlay() : Mode(), levelIndex(0), fade(), gameData(), seats() {}

void MultiPlay::update() {
    switch (static_cast<MatchState>(state)) {
        case MatchState::Start:
            start();
            break;
        case MatchState::FadeIn:
            fadeIn();
            break;
        case MatchState::Entry:
            entry();
            break;
        case MatchState::Countdown:
            countdown();
            break;
        case MatchState::Play:
            play();
            break;
        case MatchState::Result:
            result();
            break;
        case MatchState::FadeOut:
            fadeOut();
            break;
        case MatchState::Leave:
            *sceneRequest = static_cast<int>(SceneId::Title);
            break;
    }
    // Added after the handler, so a state entered this frame starts at counter 1 on the next.
    counter += 1;
}

int MultiPlay::nextTarget(int attacker, int current) {
    // k runs from 1 to 3, so the loop never returns current. E.g. attacker 0, current 1, with
    // seats 0, 1 and 3 playing: seat 2 is skipped and 3 is returned.
    for (int k = 1; k <= 3; ++k) {
        int s = (current + k) % 4;
        if (seats[s].state == SeatState::Playing && s != attacker) {
            return s;
        }
    }
    return current;
}

void MultiPlay::enter(MatchState next) {
    state = static_cast<int>(next);
    counter = 0;
}

void MultiPlay::runSeats() {
    fade.draw(graphics);
    for (int i = 0; i < 4; ++i) {
        graphics->setOffset(80 * i, 16);
        seats[i].update(i);
        // Back to screen coordinates for the texts and overlays that the state draws after
        // runSeats.
        graphics->setOffset(0, 0);
    }
}

void MultiPlay::drawFullScreen(int alpha) {
    graphics->setSourceRect(0, 0, 320, 240);
    graphics->draw(images[img(ImageId::Blank)], 0.0f, 0.0f, true, alpha, 255, 255, 255);
}

void MultiPlay::drawWord(int x, int y, int w, int h, int atX, int atY) {
    graphics->setSourceRect(x, y, w, h);
    graphics->draw(images[img(ImageId::Words)], static_cast<float>(atX), static_cast<float>(atY), true, 255,
                   255, 255, 255);
}

int MultiPlay::countSeats(SeatState s) const {
    int n = 0;
    for (const PlayerSlot& seat : seats) {
        if (seat.state == s) {
            ++n;
        }
    }
    return n;
}

void MultiPlay::setAllSpeeds() {
    for (PlayerSlot& seat : seats) {
        seat.ctrl.setSpeed(&gameData.speeds[kSpeedTable][levelIndex]);
    }
}

void MultiPlay::start() {
    playBgm(BgmId::MultiPlay);
    // The seats' wells draw at 0.85 from here on; the factors are 1.0 again
    // after every seat, so the switch is simply left on.
    graphics->setScaleEnabled(true);
    // Seeded before any well draws its first piece.
    kit::srand(kit::tickCount());
    levelIndex = 0;
    for (PlayerSlot& seat : seats) {
        seat.ctrl.reset(graphics, images, input, &gameData);
        seat.init(graphics, images, input, this);
        seat.ctrl.setSpeed(&gameData.speeds[kSpeedTable][levelIndex]);
    }
    fade.set(images[img(ImageId::Bg09)], 255);
    enter(MatchState::FadeIn);
}

void MultiPlay::fadeIn() {
    runSeats();
    // 247 down to 7; the negative alphas of the last two frames draw as 0.
    drawFullScreen(255 - 8 * counter);
    if (counter > kFadeFrames) {
        enter(MatchState::Entry);
    }
}

void MultiPlay::entry() {
    runSeats();
    // Counter 1 shows 9, 899 shows 0 and 900 gives -1. Seats in Enter are not Ready, so the entry
    // also ends as soon as no Ready seat is left.
    int shown = 9 - counter / kFramesPerCount;
    if (countSeats(SeatState::Ready) == 0) {
        shown = -1;
    }
    if (shown == -1) {
        // Shown is set back to 0 so that the last frame draws 0 rather than -1.
        enter(countSeats(SeatState::Joined) >= 2 ? MatchState::Countdown : MatchState::FadeOut);
        shown = 0;
    }
    drawTextEx(152, 8, graphics, images[img(ImageId::Font16)], 16, 16, 0, "%d", shown);
}

void MultiPlay::countdown() {
    runSeats();
    // Counters 1 to 5 pick rows 64, 80, 80, 96 and 96 of the words image; from 6 on it is row 112.
    if (counter <= 5) {
        // The word's appearing frames.
        drawWord(80, 64 + 16 * (counter / 2), 80, 16, 120, 80);
    } else {
        drawWord(80, 112, 80, 16, 120, 80);
    }
    if (counter < 90) {
        // Counters 1 to 29 show 3, 30 to 59 show 2, and 60 to 89 show 1.
        drawTextEx(152, 96, graphics, images[img(ImageId::FontBig)], 16, 16, -4, "%d", 3 - counter / 30);
    } else if (counter % 4 == 0) {
        drawWord(160, 176, 24, 16, 148, 96);
    } else {
        drawWord(160, 160, 24, 16, 148, 96);
    }
    if (counter == kCountdownFrames) {
        for (PlayerSlot& seat : seats) {
            // Seats that did not join become Enter and can join at the next entry; joined seats
            // start playing.
            if (seat.state == SeatState::Ready) {
                seat.state = SeatState::Enter;
            } else if (seat.state == SeatState::Joined) {
                seat.state = SeatState::Playing;
            }
        }
        for (int i = 0; i < 4; ++i) {
            // Every seat, playing or not, aims at the first playing seat after it.
            seats[i].target = nextTarget(i, i);
        }
        enter(MatchState::Play);
    }
}

void MultiPlay::play() {
    runSeats();
    int playing = countSeats(SeatState::Playing);
    // Counted after runSeats, so seats that topped out this frame are already Lost.
    if (playing == 1) {
        for (PlayerSlot& seat : seats) {
            if (seat.state == SeatState::Playing) {
                seat.state = SeatState::Won;
            }
        }
        playSe(SeId::HiScore);
        enter(MatchState::Result);
    } else if (playing == 0) {
        // Every seat still playing topped out in this same frame: the match
        // ends with no winner, every player shows "YOU LOSE" and no fanfare
        // plays; the result then runs as after any match.
        enter(MatchState::Result);
    }
    // From counter 11400, the first multiple of 600 above 180 * 60, levelIndex rises by one every
    // 600 frames. Once it reaches 9, the same record is set again.
    if (counter / 60 > 180 && counter % 600 == 0) {
        if (levelIndex < kLastLevelIndex) {
            levelIndex += 1;
        }
        setAllSpeeds();
    }
}

void MultiPlay::result() {
    runSeats();
    if (counter > kResultFrames) {
        // Speeds go back to the first record. Winners and losers become Ready again; seats in
        // Enter or Wait keep their state.
        levelIndex = 0;
        for (PlayerSlot& seat : seats) {
            seat.ctrl.setSpeed(&gameData.speeds[kSpeedTable][0]);
            seat.ctrl.reset(graphics, images, input, &gameData);
            if (seat.state == SeatState::Lost) {
                seat.state = SeatState::Ready;
            } else if (seat.state == SeatState::Won) {
                seat.state = SeatState::Ready;
                seat.wins += 1;
            }
        }
        enter(MatchState::Entry);
    }
}

void MultiPlay::fadeOut() {
    fade.draw(graphics);
    // Alpha runs from 8 at counter 1 to 256 at 32. Leave is entered at 33 and requests the title
    // on the following frame.
    drawFullScreen(8 * counter);
    if (counter > kFadeFrames) {
        enter(MatchState::Leave);
    }
}
