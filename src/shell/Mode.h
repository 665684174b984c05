// The base of the six scenes. A scene asks for another by writing a SceneId
// into *sceneRequest; the change happens at the start of the next frame.
#pragma once

class Graphics;
class Input;

class Mode {
public:
    Mode();
    virtual ~Mode() = default;

    void init(int* sceneRequest, Graphics* graphics, int* images, Input* input);
    // One frame of the scene: its update and its drawing together.
    virtual void update();
    // Draws "Initialized!!". Part of the game's design, kept though nothing
    // calls it.
    virtual void showInitialized();

    int* sceneRequest;
    Graphics* graphics;
    int* images;
    Input* input;
    int counter;
    int state;
};
