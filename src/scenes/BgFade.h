// The full-screen background of the play scenes: one 320 x 240 picture and,
// after a change, the one before it, with the new picture fading in over the
// old one by a fixed alpha step per draw.
#pragma once

class Graphics;

class BgFade {
public:
    BgFade();

    // Fades from the current picture to image (a kit image handle), adding
    // speed to the alpha on every draw. Draws nothing.
    void set(int image, int speed);
    // One frame of the fade.
    void draw(Graphics* graphics);

    // Alpha added per draw since the last change.
    int speed;
    // Draws since the last change.
    int counter;
    // The picture faded from; -1 = none.
    int previous;
    // The picture faded to; -1 = none.
    int current;
};
