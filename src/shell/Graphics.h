// The one drawing object: cuts a rectangle from an image and draws it with
// the colour key, a blend, an optional scale and a screen offset. Every
// field keeps its value from draw to draw and from scene to scene until it
// is set again.
#pragma once

#include <functional>

// One rectangle that a draw cuts from an image: the image's handle, the
// rectangle, and the kit's blend mode (0 none, 1 alpha, 2 additive; 3 and 4
// draw as 0) and parameter it is drawn with.
struct DrawnCut {
    int image;
    int x;
    int y;
    int w;
    int h;
    int blendMode;
    int parameter;
};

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
    // When set, told of every cut before it is drawn: the tests record which
    // rectangles the scenes cut from each picture. The game leaves it unset.
    std::function<void(const DrawnCut&)> cutWatch;
};
