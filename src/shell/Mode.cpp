/*
 * Keeps the pointers a scene works through, which init stores and which must be set before update
 * dereferences sceneRequest; the default frame counts itself and asks for the logo scene.
 */
#include "shell/Mode.h"

#include "shell/Graphics.h"
#include "shell/ImageId.h"
#include "shell/SceneId.h"
#include "shell/Text.h"

Mode::Mode()
    : sceneRequest(nullptr), graphics(nullptr), images(nullptr), input(nullptr), counter(0), state(0) {}

void Mode::init(int* request, Graphics* g, int* imageTable, Input* in) {
    sceneRequest = request;
    graphics = g;
    images = imageTable;
    input = in;
}

void Mode::update() {
    counter += 1;
    *sceneRequest = static_cast<int>(SceneId::Logo);
}

void Mode::showInitialized() { drawText(32, 32, graphics, images[static_cast<int>(ImageId::Font)], "Initialized!!"); }
