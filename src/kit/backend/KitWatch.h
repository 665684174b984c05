// What a backend may watch of the kit's own work, beyond the calls that
// reach its parts: the log's lines, the start and end, each image or sound
// file loaded, and (while it asks) each cut of an image. The headless
// backend keeps these for the tests; the SDL backend watches nothing.
#pragma once

#include "kit/files/KitLog.h"

namespace kit {

class ImageStore;
class Surface;

class KitWatch : public LogSink {
public:
    // When the backend is handed over: the kit's back buffer and image
    // handles, which live as long as the program, for the watch to read.
    virtual void attached(const Surface& backBuffer, const ImageStore& images) = 0;
    // Before the kit starts (before its log begins), and once it has ended.
    virtual void starting() = 0;
    virtual void ended() = 0;
    // An image or a sound file has just been loaded, or failed to load.
    virtual void fileLoaded(const char* path) = 0;
};

// Sees every cut made while it is set; the blend is the one a draw of the
// cut uses, as the renderer reads the mode set last.
class CutWatch {
public:
    virtual ~CutWatch() = default;
    virtual void imageCut(int image, int x, int y, int w, int h, int blendMode, int parameter) = 0;
};

}  // namespace kit
