#include "scenes/BgFade.h"

#include <climits>

#include "shell/Graphics.h"

// Only current has a meaning before the first set; the others get harmless
// values (set gives them theirs).
BgFade::BgFade() : speed(0), counter(0), previous(-1), current(-1) {}

void BgFade::set(int image, int newSpeed) {
    previous = current;
    current = image;
    speed = newSpeed;
    counter = 0;
}

void BgFade::draw(Graphics* graphics) {
    // The counter stops at INT_MAX and the product is taken in 64 bits, so a
    // picture that stays for weeks keeps alpha 255.
    if (counter < INT_MAX) {
        counter += 1;
    }
    long long product = static_cast<long long>(counter) * speed;
    int alpha = product > 255 ? 255 : static_cast<int>(product);
    graphics->setSourceRect(0, 0, 320, 240);
    if (previous != -1 && alpha != 255) {
        graphics->draw(previous, 0.0f, 0.0f, true, 255, 255, 255, 255);
    }
    graphics->draw(current, 0.0f, 0.0f, true, alpha, 255, 255, 255);
}
