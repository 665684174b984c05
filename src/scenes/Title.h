// The title menu: the picture fades in while the four items slide in from
// the right and the selector rises from the bottom; player 0 then moves the
// cursor and chooses; the picture and items fade out while the selector
// flies off to the left, and the chosen scene is requested.
#pragma once

#include "shell/Mode.h"

class Title : public Mode {
public:
    // The states of Mode::state.
    enum State : int {
        SlideIn = 0,  // the picture fades in, the items and the selector slide in
        Menu = 1,
        FlyOut = 2,  // the picture and items fade out, the selector flies off
    };

    Title();
    void update() override;

    // The menu part of SlideIn: moves and draws the items and the selector.
    void updateMenuSlideIn();
    // The menu part of Menu: the item chosen this frame (0..3), else -1.
    int updateMenu();
    // The menu part of FlyOut.
    void updateFlyOut();

    // SlideIn: the selector's y; Menu: its smoothed row (moving toward
    // cursor); FlyOut: its x.
    float selector = 0.0f;
    // SlideIn: the x of the items.
    float menuX = 0.0f;
    // FlyOut: the selector's horizontal speed and acceleration.
    float velocity = 0.0f;
    float acceleration = 0.0f;
    // Counts every frame of every state; the selector shows frame
    // (animCounter / 3) % 10.
    int animCounter = 0;
    // The item under the cursor, 0..3.
    int cursor = 0;
    // updateMenu's result each menu frame: -1, or the item chosen.
    int chosen = -1;
};
