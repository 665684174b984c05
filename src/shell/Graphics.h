// The one drawing object: cuts a rectangle from an image and draws it with
// the colour key, a blend, an optional scale and a screen offset. Every
// field keeps its value from draw to draw and from scene to scene until it
// is set again.
#pragma once

class Graphics {
public:
    Graphics();
    ~Graphics();

    // Sets up and starts the kit from the settings; false when it fails.
    bool init(bool fullScreen, int zoom, int width, int height);
    int loadImage(const char* path);
    // Stores mode 0..3 as given; any other value stores 4.
    void setBlend(int mode);
    // Does nothing; the frame loop calls it at the start of every frame, as
    // the game's design has it.
    void beginFrame(int);
    // Presents the back buffer, then clears it to black.
    void endFrame();
    void setSourceRect(int x, int y, int w, int h);
    // Draws the source rectangle of image at (x, y); see the .cpp for the
    // exact steps (truncation toward zero, float products, plain or stretched
    // by the scale factors alone).
    int draw(int image, float x, float y, bool useAlphaBlend, int alpha, int r, int g, int b);
    void setScale(float sx, float sy);
    void setOffset(int x, int y);
    void setScaleEnabled(bool on);

    bool scaleEnabled;
    int offsetX;
    int offsetY;
    float scaleX;
    float scaleY;
    int blendMode;
    int srcX;
    int srcY;
    int srcW;
    int srcH;
};
