#include "shell/Text.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "shell/Graphics.h"

namespace {

constexpr int kBufferSize = 256;

// Draws the formatted text glyph by glyph. A text longer than the buffer is
// cut at 255 characters. Bytes outside 32..126 (control codes, 127, and the
// bytes that count as negative) are skipped: they have no cell in a font of
// codes 32..126, and the characters after them keep their places.
void drawGlyphs(int x, int y, Graphics* graphics, int fontImage, int w, int h, int spacing, int alpha,
                const char* format, std::va_list args) {
    char buffer[kBufferSize];
    int written = std::vsnprintf(buffer, sizeof buffer, format, args);
    if (written < 0) {
        return;
    }
    for (int i = 0; buffer[i] != '\0'; ++i) {
        int c = static_cast<signed char>(buffer[i]);
        if (c < 32 || c > 126) {
            continue;
        }
        graphics->setSourceRect((c - 32) * w, 0, w, h);
        graphics->draw(fontImage, static_cast<float>(x + i * (w + spacing)), static_cast<float>(y), true,
                       alpha, 255, 255, 255);
    }
}

}  // namespace

void drawText(int x, int y, Graphics* graphics, int fontImage, const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    drawGlyphs(x, y, graphics, fontImage, 8, 8, -2, 255, format, args);
    va_end(args);
}

void drawTextAlpha(int x, int y, Graphics* graphics, int fontImage, int alpha, const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    drawGlyphs(x, y, graphics, fontImage, 8, 8, -2, alpha, format, args);
    va_end(args);
}

void drawTextEx(int x, int y, Graphics* graphics, int fontImage, int w, int h, int spacing,
                const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    drawGlyphs(x, y, graphics, fontImage, w, h, spacing, 255, format, args);
    va_end(args);
}

char* formatTime(int frames, char* buffer) {
    // 32-bit arithmetic with truncating division, as the game always did;
    // counts beyond +-21,474,836 frames are held there so frames * 100 cannot
    // overflow (the result stays within 12 bytes).
    constexpr int kLimit = 21474836;
    if (frames > kLimit) {
        frames = kLimit;
    } else if (frames < -kLimit) {
        frames = -kLimit;
    }
    int t = frames * 100;
    int hundredthsTotal = t / 60;
    int secondsTotal = hundredthsTotal / 100;
    int minutesTotal = secondsTotal / 60;
    // Each field lies within -99..99, so the text fits 11 characters.
    char text[40];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", minutesTotal - (minutesTotal / 60) * 60,
                  secondsTotal - minutesTotal * 60, hundredthsTotal - secondsTotal * 100);
    std::memcpy(buffer, text, 12);
    buffer[11] = '\0';
    return buffer;
}
