// Bitmap text on the headless screen: every glyph cell of the test fonts is
// filled with a colour of its own, so each pixel tells which glyph (and so
// which source rectangle) was drawn there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/Kit.h"
#include "shell/Graphics.h"
#include "shell/Text.h"
#include "support/HeadlessKit.h"
#include "support/headless/Headless.h"

namespace {

using kit::headless::pixel;

// Each byte gets its own non-zero colour, 0x100000 plus the code, so 'A' (65) gives 0x100041 and a
// pixel of 0 means nothing was drawn there.
std::uint32_t glyphColour(char c) { return 0x100000u + static_cast<unsigned char>(c); }

// A one-row font of 95 cells of w x h, codes 32 to 126.
int makeFont(const char* name, int w, int h) {
    int width = 95 * w;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < width; ++x) {
            // The cell is found from the column: with w = 8, columns 272 to 279 are cell 34, which
            // is code 66, 'B'.
            pixels[static_cast<std::size_t>(y) * width + x] = glyphColour(static_cast<char>(32 + x / w));
        }
    }
    EXPECT_TRUE(test::writeBmp(name, width, h, pixels));
    return kit::loadImage(name);
}

long inkedPixels() {
    long n = 0;
    // Counts the non-black pixels of the last presented frame, so callers run endFrame first.
    for (std::uint32_t p : std::vector<std::uint32_t>(kit::headless::presentedFrame())) {
        n += p != 0;
    }
    return n;
}

class TextDraw : public testing::Test {
protected:
    void SetUp() override {
        font8 = makeFont("font.bmp", 8, 8);
        font16 = makeFont("font16.bmp", 16, 16);
        ASSERT_GE(font8, 0);
        ASSERT_GE(font16, 0);
    }
    test::HeadlessKit fixture;
    Graphics graphics;
    int font8 = -1;
    int font16 = -1;
};

TEST_F(TextDraw, GlyphsAreCutByCodeAndAdvanceSixPixels) {
    drawText(10, 20, &graphics, font8, "AB");
    EXPECT_EQ(pixel(10, 20), glyphColour('A'));
    EXPECT_EQ(pixel(15, 27), glyphColour('A'));
    // 'A' covers columns 10 to 17, and 'B' starts at column 16 and overwrites its last two
    // columns. Column 24 is past B's end, and row 28 is below the 8 rows of the glyphs.
    EXPECT_EQ(pixel(16, 20), glyphColour('B')) << "the second glyph starts 6 pixels on, over the first";
    EXPECT_EQ(pixel(23, 27), glyphColour('B'));
    EXPECT_EQ(pixel(24, 20), 0u);
    EXPECT_EQ(pixel(10, 28), 0u);
    // The source rectangle stays at the last glyph: 'B' is cell 34.
    EXPECT_EQ(graphics.srcX, 272);
    EXPECT_EQ(graphics.srcY, 0);
    EXPECT_EQ(graphics.srcW, 8);
    EXPECT_EQ(graphics.srcH, 8);
}

TEST_F(TextDraw, FormattedTextAndTheLastCell) {
    // The text goes through a printf-style format before it is drawn.
    drawText(0, 0, &graphics, font8, "%d%s%c", 7, "}", '~');
    EXPECT_EQ(pixel(0, 0), glyphColour('7'));
    EXPECT_EQ(pixel(6, 0), glyphColour('}'));
    EXPECT_EQ(pixel(12, 0), glyphColour('~'));
    EXPECT_EQ(graphics.srcX, 94 * 8) << "'~' is the last cell, 94";
}

TEST_F(TextDraw, WideCellsAdvanceByWidthPlusSpacing) {
    struct Case {
        int spacing;
        int advance;
    };
    // The advance is the cell width plus the spacing, for example 16 + (-2) = 14.
    for (const Case& c : {Case{0, 16}, Case{-2, 14}, Case{-4, 12}, Case{-6, 10}}) {
        kit::clearScreen();
        drawTextEx(100, 50, &graphics, font16, 16, 16, c.spacing, "AB");
        // Row 65 is the glyph's bottom row, 50 + 15. With an advance of 14, column 113 is the last
        // one 'B' does not overwrite.
        EXPECT_EQ(pixel(100 + c.advance - 1, 65), glyphColour('A')) << "spacing " << c.spacing;
        EXPECT_EQ(pixel(100 + c.advance, 50), glyphColour('B')) << "spacing " << c.spacing;
        EXPECT_EQ(pixel(100 + c.advance + 16, 50), 0u) << "spacing " << c.spacing;
        EXPECT_EQ(graphics.srcW, 16);
        EXPECT_EQ(graphics.srcH, 16);
    }
}

TEST_F(TextDraw, AlphaTextAtItsLimits) {
    drawText(0, 0, &graphics, font8, "Hi");
    graphics.endFrame();
    std::vector<std::uint32_t> opaque = kit::headless::presentedFrame();
    // An alpha of 300 draws the same frame as 255, and both match plain drawText.
    for (int alpha : {255, 300}) {
        drawTextAlpha(0, 0, &graphics, font8, alpha, "Hi");
        graphics.endFrame();
        EXPECT_EQ(kit::headless::presentedFrame(), opaque) << "alpha " << alpha;
    }
    for (int alpha : {0, -3}) {
        // The rectangle is set first to show that drawing at alpha 0 or below still moves it,
        // ending at 'i': (105 - 32) * 8 = 584.
        graphics.setSourceRect(1, 2, 3, 4);
        drawTextAlpha(0, 0, &graphics, font8, alpha, "Hi");
        graphics.endFrame();
        EXPECT_EQ(inkedPixels(), 0) << "alpha " << alpha;
        EXPECT_EQ(graphics.srcX, ('i' - 32) * 8) << "the glyphs are still drawn, invisibly";
    }
}

TEST_F(TextDraw, EmptyTextDrawsNothingAndKeepsTheSourceRectangle) {
    // Empty text draws no glyph, so the rectangle keeps these values.
    graphics.setSourceRect(1, 2, 3, 4);
    drawText(0, 0, &graphics, font8, "%s", "");
    drawTextAlpha(0, 0, &graphics, font8, 128, "%s", "");
    drawTextEx(0, 0, &graphics, font16, 16, 16, 0, "%s", "");
    graphics.endFrame();
    EXPECT_EQ(inkedPixels(), 0);
    EXPECT_EQ(graphics.srcX, 1);
    EXPECT_EQ(graphics.srcY, 2);
    EXPECT_EQ(graphics.srcW, 3);
    EXPECT_EQ(graphics.srcH, 4);
}

TEST_F(TextDraw, BytesWithoutACellAreSkippedInPlace) {
    // Bytes outside 32 to 126 still move the pen but draw nothing. 'C' lands at 30, five steps of
    // 6 from the start, and columns 6 and 18 keep the ends of 'A' and 'B'.
    drawText(0, 0, &graphics, font8,
             "A\x01"
             "B\xff\x7f"
             "C");
    EXPECT_EQ(pixel(0, 0), glyphColour('A'));
    EXPECT_EQ(pixel(6, 0), glyphColour('A')) << "nothing drawn for byte 1";
    EXPECT_EQ(pixel(12, 0), glyphColour('B'));
    EXPECT_EQ(pixel(18, 0), glyphColour('B'));
    EXPECT_EQ(pixel(30, 0), glyphColour('C'));
}

TEST_F(TextDraw, TextLongerThanTheBufferIsCutAt255Characters) {
    // A 1x1 font with spacing 0 puts each character on one pixel, so column 254 is the 255th
    // character and column 255 stays empty.
    int thin = makeFont("thin.bmp", 1, 1);
    std::string text(300, 'A');
    drawTextEx(0, 0, &graphics, thin, 1, 1, 0, "%s", text.c_str());
    EXPECT_EQ(pixel(254, 0), glyphColour('A'));
    EXPECT_EQ(pixel(255, 0), 0u);
}

}  // namespace
