/*
 * Runs one seat as a state machine on SeatState. update draws and steps the seat for its current
 * state, then draws its win count and its label. The well is drawn at kWellScale about the offset
 * MultiPlay sets; texts are drawn at 1.0. During play, playFrame steps the controller and shows
 * the queued garbage as seat icons. On a lock that cleared rows, it calls attack and moves target
 * on through owner->nextTarget. init has to run before the first update, since all drawing, input
 * and the owner go through the pointers it sets.
 */
#include "scenes/PlayerSlot.h"

#include "scenes/MultiPlay.h"
#include "shell/Graphics.h"
#include "shell/ImageId.h"
#include "shell/Input.h"
#include "shell/Sound.h"
#include "shell/Text.h"

namespace {

// The seat's well is drawn at this scale about the seat's origin; texts,
// icons and labels stay at 1.0.
constexpr float kWellScale = 0.85f;

}  // namespace

PlayerSlot::PlayerSlot()
    : target(0),
      wins(0),
      state(SeatState::Ready),
      ctrl(),
      comboFlag(0),
      graphics(nullptr),
      images(nullptr),
      input(nullptr),
      owner(nullptr) {}

void PlayerSlot::init(Graphics* g, int* imageTable, Input* in, MultiPlay* match) {
    graphics = g;
    images = imageTable;
    input = in;
    owner = match;
}

void PlayerSlot::update(int seat) {
    const BoardPos pos = {0, 0};
    switch (state) {
        case SeatState::Ready:
            drawWaiting("READY?");
            if ((input->get(seat, InputKind::Pressed) & bit(InputBit::Button1)) != 0) {
                playSe(SeId::Decide);
                state = SeatState::Joined;
            }
            break;
        case SeatState::Joined:
            graphics->setScale(kWellScale, kWellScale);
            ctrl.drawFrame(&pos, 255, true);
            graphics->setScale(1.0f, 1.0f);
            drawText(22, 96, graphics, images[img(ImageId::Font)], " OK!");
            break;
        case SeatState::Enter:
            drawWaiting("ENTER?");
            // A seat left out of the last countdown: a press during the match only moves it to
            // Wait.
            if ((input->get(seat, InputKind::Pressed) & bit(InputBit::Button1)) != 0) {
                state = SeatState::Wait;
            }
            break;
        case SeatState::Wait:
            drawWaiting("WAIT...");
            // Checked every frame, so a seat that pressed during Entry turns Joined on the next
            // frame.
            if (owner->state == static_cast<int>(MatchState::Entry)) {
                state = SeatState::Joined;
            }
            break;
        case SeatState::Playing:
            playFrame(seat);
            break;
        case SeatState::Lost:
            graphics->setScale(kWellScale, kWellScale);
            ctrl.drawBoard(&pos);
            // The panel, at half alpha, lies over the stopped well.
            ctrl.drawFrame(&pos, 255, true);
            ctrl.advanceFrame();
            graphics->setScale(1.0f, 1.0f);
            drawText(16, 96, graphics, images[img(ImageId::Font)], "YOU LOSE");
            break;
        case SeatState::Won:
            graphics->setScale(kWellScale, kWellScale);
            ctrl.drawBoard(&pos);
            ctrl.advanceFrame();
            graphics->setScale(1.0f, 1.0f);
            drawText(16, 96, graphics, images[img(ImageId::Font)], "YOU WIN!");
            break;
    }

    drawText(2, 26, graphics, images[img(ImageId::FontEx)], "!");
    drawText(10, 26, graphics, images[img(ImageId::Font)], "%d", wins);
    drawSprite(img(ImageId::Multi), 32 * seat, 16, 32, 16, 8, 198);
}

void PlayerSlot::drawWaiting(const char* text) {
    const BoardPos pos = {0, 0};
    graphics->setScale(kWellScale, kWellScale);
    ctrl.drawFrame(&pos, 255, false);
    graphics->setScale(1.0f, 1.0f);
    drawText(22, 96, graphics, images[img(ImageId::Font)], "%s", text);
}

void PlayerSlot::playFrame(int seat) {
    const BoardPos pos = {0, 0};
    graphics->setScale(kWellScale, kWellScale);
    if (ctrl.step(seat) == 1) {
        // The rest of this frame still runs as a playing seat.
        state = SeatState::Lost;
    }
    ctrl.drawBoard(&pos);
    graphics->setScale(1.0f, 1.0f);

    // One icon per queued row, showing the seat that sent it.
    for (int k = 0; k < 8; ++k) {
        int colour = ctrl.garbageQueue[k];
        // -1 marks an empty slot; slot k is drawn at x 8 + 8k.
        if (colour != -1) {
            drawSprite(img(ImageId::Multi), 8 * garbageColourSeat[colour], 32, 8, 8, 8 + 8 * k, 186);
        }
    }

    // Cleared here, so each lock is handled on one frame only.
    if (ctrl.lockedFlag != 0) {
        ctrl.lockedFlag = 0;
        int rows = ctrl.linesCleared;
        if (rows > 0) {
            attack(seat, rows);
            // The target moves on only after a clearing lock. E.g. seat 0 aiming at 1, with seats
            // 0 to 3 playing, aims at 2 next.
            target = owner->nextTarget(seat, target);
            comboFlag = 1;
            ctrl.linesCleared = 0;
        } else {
            comboFlag = 0;
        }
    }

    drawSprite(img(ImageId::Multi), 32, 32, 16, 16, 40, 198);
    // The target's label, one 16-pixel column per seat in the Multi image.
    drawSprite(img(ImageId::Multi), 16 * target, 0, 16, 16, 56, 198);
}

void PlayerSlot::attack(int seat, int rows) {
    // A clearing lock right after another counts one row more; the rows sent
    // are one fewer than that total, with one extra row for a total of four.
    int total = rows + comboFlag;
    // A single row with no clear before it sends nothing. One row after a clear gives a total of
    // 2, so one row is sent; three rows after a clear give 4, so three rows plus one are sent.
    if (total < 2) {
        return;
    }
    QuorvelCtrl& victim = owner->seats[target].ctrl;
    victim.addGarbage(total - 1, seatGarbageColour[seat]);
    if (total == 4) {
        victim.addGarbage(1, seatGarbageColour[seat]);
    }
}

void PlayerSlot::drawSprite(int image, int x, int y, int w, int h, int atX, int atY) {
    graphics->setSourceRect(x, y, w, h);
    graphics->draw(images[image], static_cast<float>(atX), static_cast<float>(atY), true, 255, 255, 255, 255);
}
