// One seat of the multi-player match: asks its player to join, runs the
// player's well during a match, sends garbage rows to one opponent at a
// time and shows its result, its wins and its label. Everything it draws is
// relative to the Graphics offset the match sets for it, (80 x seat, 16).
#pragma once

#include "board/QuorvelCtrl.h"
#include "scenes/SeatState.h"

class Graphics;
class Input;
class MultiPlay;

// The cell value (colour) of the garbage rows that seat 0..3 sends.
constexpr int seatGarbageColour[4] = {1, 3, 5, 6};
// The seat that sends garbage of colour 0..7; -1 for colours no seat sends.
constexpr int garbageColourSeat[8] = {-1, 0, -1, 1, -1, 2, 3, -1};

class PlayerSlot {
public:
    PlayerSlot();

    void init(Graphics* graphics, int* images, Input* input, MultiPlay* owner);
    // One frame of seat number seat (also its input player and label),
    // drawing included.
    void update(int seat);

    int target;  // the seat whose controller receives this seat's garbage
    int wins;    // matches won since the scene was created
    SeatState state;
    QuorvelCtrl ctrl;
    // 1 when the seat's last lock cleared rows, 0 when it cleared none. It is
    // not cleared between matches: it always describes the last lock.
    int comboFlag;
    Graphics* graphics;
    int* images;
    Input* input;
    MultiPlay* owner;

private:
    // The well frame alone with a text: Ready, Enter and Wait.
    void drawWaiting(const char* text);
    void playFrame(int seat);
    // Sends the garbage of a lock that cleared rows to the current target.
    void attack(int seat, int rows);
    void drawSprite(int image, int x, int y, int w, int h, int atX, int atY);
};
