#include "shell/Graphics.h"

#include "kit/Kit.h"
#include "shell/Settings.h"

namespace {
constexpr int kBackBuffer = -2;
}  // namespace

// The scale switch and the blend mode have no start value of their own in
// the game's design; false and 0 are as good as any (nothing reads the blend
// before the first setBlend, and the switch matters only once a factor
// differs from 1, by which time the multi-player match has set it).
Graphics::Graphics()
    : scaleEnabled(false), offsetX(0), offsetY(0), scaleX(1.0f), scaleY(1.0f), blendMode(0),
      srcX(0), srcY(0), srcW(0), srcH(0) {}

Graphics::~Graphics() = default;

bool Graphics::init(bool fullScreen, int zoom, int width, int height) {
    const Settings settings = readSettings();
    if (settings.vram == 0) {
        kit::setHardwareTextures(false);
        kit::setVideoMemoryImages(false);
        kit::setHardwareScreen(false);
    }
    kit::setScreenMode(width, height, settings.colorBit, 60);
    kit::setWindowScale(static_cast<double>(zoom));
    kit::setLogging(settings.log);
    kit::setWindowTitle("LUMBARA 完全版");
    kit::setWindowed(!fullScreen);
    if (kit::start() == -1) {
        return false;
    }
    // The kit draws only to its back buffer; the game's start-up selects it
    // all the same.
    kit::setDrawTarget(kBackBuffer);
    return true;
}

int Graphics::loadImage(const char* path) { return kit::loadImage(path); }

void Graphics::setBlend(int mode) { blendMode = (mode >= 0 && mode <= 3) ? mode : 4; }

void Graphics::beginFrame(int) {}

void Graphics::endFrame() {
    kit::present();
    kit::clearScreen();
}

void Graphics::setSourceRect(int x, int y, int w, int h) {
    srcX = x;
    srcY = y;
    srcW = w;
    srcH = h;
}

int Graphics::draw(int image, float x, float y, bool useAlphaBlend, int alpha, int r, int g, int b) {
    // Every image was loaded while the key was black, so this changes no
    // picture; it is kept because a cut takes its image's key, not this one.
    kit::setTransparentColour(r, g, b);
    if (useAlphaBlend) {
        if (alpha >= 255) {
            kit::setBlend(0, 255);
        } else {
            kit::setBlend(1, alpha < 0 ? 0 : alpha);
        }
    } else {
        kit::setBlend(blendMode, alpha);
    }
    int cut = kit::cutImage(srcX, srcY, srcW, srcH, image);
    if (scaleEnabled) {
        x = x * scaleX;
        y = y * scaleY;
    }
    int px = static_cast<int>(x) + offsetX;
    int py = static_cast<int>(y) + offsetY;
    if (scaleX == 1.0f && scaleY == 1.0f) {
        kit::drawImage(px, py, cut, true);
    } else {
        int w = static_cast<int>(static_cast<double>(srcW) * static_cast<double>(scaleX));
        int h = static_cast<int>(static_cast<double>(srcH) * static_cast<double>(scaleY));
        kit::drawImageStretched(px, py, px + w, py + h, cut, true);
    }
    kit::deleteImage(cut);
    return 0;
}

void Graphics::setScale(float sx, float sy) {
    scaleX = sx;
    scaleY = sy;
}

void Graphics::setOffset(int x, int y) {
    offsetX = x;
    offsetY = y;
}

void Graphics::setScaleEnabled(bool on) { scaleEnabled = on; }
