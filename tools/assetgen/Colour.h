// Colour arithmetic for the painters.
#pragma once

#include "Image.h"

namespace Colour {

Rgb rgb(int r, int g, int b);     // clamps each channel to 0..255
Rgb mix(Rgb a, Rgb b, double t);  // t = 0 gives a, 1 gives b
Rgb scale(Rgb c, double f);
Rgb add(Rgb a, Rgb b);         // saturating
Rgb lighten(Rgb c, double t);  // towards white
Rgb darken(Rgb c, double t);   // towards black
// Hue 0..360, saturation and value 0..1.
Rgb hsv(double h, double s, double v);
// Lifts a colour that would vanish as the transparent key (or turn black
// at 16-bit colour) to the nearest visible dark tone.
Rgb visible(Rgb c);

}  // namespace Colour
