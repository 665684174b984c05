/*
 * Picks a whole magnification by integer division of the output by the picture, falling back to a
 * shape-keeping shrink when the picture does not fit; windowMagnification divides the room inside
 * a window frame the same way.
 */
#include "kit/picture/PictureFit.h"

#include <algorithm>

namespace kit {

PictureFit PictureFit::onto(int pictureWidth, int pictureHeight, int outputWidth, int outputHeight) {
    PictureFit fit;
    if (pictureWidth <= 0 || pictureHeight <= 0 || outputWidth <= 0 || outputHeight <= 0) {
        return fit;
    }
    // E.g. 320x200 onto 1920x1080: min(6, 5) = 5 gives 1600x1000 at (160, 40).
    fit.magnification = std::min(outputWidth / pictureWidth, outputHeight / pictureHeight);
    // Below 1 the picture is shrunk; the shapes are compared by cross-multiplying in 64-bit, so
    // there is no rounding or overflow.
    if (fit.magnification >= 1) {
        fit.width = pictureWidth * fit.magnification;
        fit.height = pictureHeight * fit.magnification;
    } else if (static_cast<long long>(outputWidth) * pictureHeight <=
               static_cast<long long>(outputHeight) * pictureWidth) {
        // Narrower than the picture's shape: the width fills the output.
        fit.width = outputWidth;
        // At least 1 pixel high, however thin the shape.
        fit.height =
            std::max(1, static_cast<int>(static_cast<long long>(outputWidth) * pictureHeight / pictureWidth));
    } else {
        fit.height = outputHeight;
        fit.width = std::max(
            1, static_cast<int>(static_cast<long long>(outputHeight) * pictureWidth / pictureHeight));
    }
    fit.x = (outputWidth - fit.width) / 2;
    fit.y = (outputHeight - fit.height) / 2;
    return fit;
}

int PictureFit::windowMagnification(int zoom, int pictureWidth, int pictureHeight, int areaWidth,
                                    int areaHeight, int frameWidth, int frameHeight) {
    int magnification = std::max(zoom, 1);
    if (pictureWidth > 0 && pictureHeight > 0) {
        // The room left for the window inside its frame.
        long long width = static_cast<long long>(areaWidth) - std::max(frameWidth, 0);
        long long height = static_cast<long long>(areaHeight) - std::max(frameHeight, 0);
        // fits is 0 or negative when even the picture does not fit; the final max turns that into
        // 1.
        long long fits = std::min(width / pictureWidth, height / pictureHeight);
        magnification = static_cast<int>(std::min<long long>(magnification, fits));
    }
    return std::max(magnification, 1);
}

}  // namespace kit
