// Where the game's picture goes on the window's pixels: magnified by the
// largest whole factor that fits, centred on black, so that every logical
// pixel covers the same square of screen pixels (a factor that is not whole
// makes some pixels a row or column wider than their neighbours, and moving
// pixel art shimmers). An output smaller than the picture shows the whole
// picture scaled down to fit, keeping its shape.
#pragma once

namespace kit {

struct PictureFit {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    // The whole magnification; 0 when the picture is scaled down.
    int magnification = 0;

    static PictureFit onto(int pictureWidth, int pictureHeight, int outputWidth, int outputHeight);
    // The whole magnification of a window that shows the picture: zoom (at
    // least 1), lowered to the largest that keeps the window, with a frame
    // that adds frameWidth x frameHeight to it, within an area of
    // areaWidth x areaHeight (the desktop's usable part); still 1 where even
    // the picture itself does not fit. Any int is safe: it divides, never
    // multiplies.
    static int windowMagnification(int zoom, int pictureWidth, int pictureHeight, int areaWidth,
                                   int areaHeight, int frameWidth = 0, int frameHeight = 0);
};

}  // namespace kit
