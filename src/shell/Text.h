// Bitmap-font text: each character is one glyph cell cut from a one-row
// font image whose first cell is the space, drawn left to right.
#pragma once

class Graphics;

// 8 x 8 cells, 6 pixels apart, opaque.
void drawText(int x, int y, Graphics* graphics, int fontImage, const char* format, ...)
    __attribute__((format(printf, 5, 6)));
// As drawText, every glyph drawn with the given alpha.
void drawTextAlpha(int x, int y, Graphics* graphics, int fontImage, int alpha, const char* format, ...)
    __attribute__((format(printf, 6, 7)));
// Cells of w x h, w + spacing pixels apart, opaque.
void drawTextEx(int x, int y, Graphics* graphics, int fontImage, int w, int h, int spacing,
                const char* format, ...) __attribute__((format(printf, 8, 9)));
// "%02d:%02d:%02d" minutes, seconds and hundredths of a count of frames at
// 60 frames a second (whole hours dropped); buffer needs 12 bytes.
char* formatTime(int frames, char* buffer);
