// The drawing rules of Graphics::draw, checked on the pixels of the headless
// screen.
#include <gtest/gtest.h>

#include <vector>

#include "kit/Kit.h"
#include "shell/Graphics.h"
#include "support/HeadlessKit.h"
#include "support/headless/Headless.h"

namespace {

using kit::headless::pixel;

// Grey is the background of the blend cases: at alpha 128 the sprite mixes to 100 + (200 - 100) *
// 128 / 255 ≈ 150 red, and additively to 100 + 200 * 128 / 255 ≈ 200.
constexpr std::uint32_t kGrey = 0x646464;    // (100, 100, 100)
constexpr std::uint32_t kSprite = 0xC82800;  // (200, 40, 0)

class GraphicsDraw : public testing::Test {
protected:
    // A solid image of one colour, loaded through the kit.
    int solid(int w, int h, std::uint32_t colour) {
        // count_ gives each solid image its own file name, so a later solid never overwrites a
        // file an earlier handle was loaded from.
        std::string name = "solid" + std::to_string(count_++) + ".bmp";
        EXPECT_TRUE(
            test::writeBmp(name, w, h, std::vector<std::uint32_t>(static_cast<std::size_t>(w) * h, colour)));
        return kit::loadImage(name.c_str());
    }
    // A w x h image whose pixel (x, y) is 0x01000 * (y + 1) + x + 1: every
    // pixel tells where it came from.
    int numbered(int w, int h) {
        std::vector<std::uint32_t> pixels;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                pixels.push_back(numberAt(x, y));
            }
        }
        EXPECT_TRUE(test::writeBmp("numbered.bmp", w, h, pixels));
        return kit::loadImage("numbered.bmp");
    }
    // For example, pixel (2, 1) holds 0x2003, so a pixel read back names its source row and
    // column.
    static std::uint32_t numberAt(int x, int y) { return 0x1000u * (y + 1) + x + 1; }

    // Draws a whole image with the given graphics state.
    void drawWhole(int image, int w, int h, float x, float y, bool useAlpha = true, int alpha = 255) {
        graphics.setSourceRect(0, 0, w, h);
        graphics.draw(image, x, y, useAlpha, alpha, 255, 255, 255);
    }
    // The bounding box of non-black pixels on the back buffer.
    struct Box {
        // Left and top start far past the screen so the first inked pixel pulls them down; right
        // and bottom stay -1 and count 0 when nothing is inked.
        int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
        long count = 0;
    };
    // Scans the whole 320 x 240 back buffer; pure black counts as empty, which is also the colour
    // key.
    static Box inked() {
        Box box;
        for (int y = 0; y < 240; ++y) {
            for (int x = 0; x < 320; ++x) {
                if (pixel(x, y) != 0) {
                    box.left = std::min(box.left, x);
                    box.top = std::min(box.top, y);
                    box.right = std::max(box.right, x);
                    box.bottom = std::max(box.bottom, y);
                    ++box.count;
                }
            }
        }
        return box;
    }

    test::HeadlessKit fixture;
    Graphics graphics;
    int count_ = 0;
};

TEST_F(GraphicsDraw, BlackIsTheColourKeyAndWhiteIsDrawn) {
    int background = solid(4, 1, kGrey);
    ASSERT_TRUE(test::writeBmp("keyed.bmp", 4, 1, {0x000000, 0xFFFFFF, 0x000001, 0x000000}));
    int keyed = kit::loadImage("keyed.bmp");
    drawWhole(background, 4, 1, 0, 0);
    drawWhole(keyed, 4, 1, 0, 0);
    EXPECT_EQ(pixel(0, 0), kGrey);
    EXPECT_EQ(pixel(1, 0), 0xFFFFFFu);
    // Black is keyed per exact value: 0x000001 differs from black only in its lowest bit and is
    // still drawn.
    EXPECT_EQ(pixel(2, 0), 0x000001u) << "only exact black is transparent";
    EXPECT_EQ(pixel(3, 0), kGrey);
}

TEST_F(GraphicsDraw, BlendModesAndTheirParameterLimits) {
    struct Case {
        const char* what;
        int mode;  // Graphics::setBlend
        bool useAlpha;
        int alpha;
        std::uint32_t expected;
    };
    const Case cases[] = {
        {"alpha 300 draws opaque", 1, true, 300, kSprite},
        {"alpha 255 draws opaque", 2, true, 255, kSprite},
        {"alpha -5 draws nothing", 1, true, -5, kGrey},
        {"alpha 0 draws nothing", 1, true, 0, kGrey},
        {"alpha 128 mixes", 2, true, 128, 0x964632},  // (150, 70, 50)
        {"additive 300 adds at 255 and saturates", 2, false, 300, 0xFF8C64},
        {"additive 255 saturates", 2, false, 255, 0xFF8C64},
        {"additive -1 adds nothing", 2, false, -1, kGrey},
        {"additive 128 adds half", 2, false, 128, 0xC87864},  // (200, 120, 100)
        {"blend mode alpha without the switch", 1, false, 128, 0x964632},
        {"no blending ignores the parameter", 0, false, 10, kSprite},
        {"an unknown mode draws unblended", 7, false, 10, kSprite},
    };
    int background = solid(2, 2, kGrey);
    int sprite = solid(2, 2, kSprite);
    for (const Case& c : cases) {
        // The background is redrawn unblended before each case, so no case sees an earlier case's
        // result.
        graphics.setBlend(0);
        drawWhole(background, 2, 2, 0, 0);
        graphics.setBlend(c.mode);
        drawWhole(sprite, 2, 2, 0, 0, c.useAlpha, c.alpha);
        EXPECT_EQ(pixel(1, 1), c.expected) << c.what;
    }
}

TEST_F(GraphicsDraw, ScaledPositionAndStretchedSize) {
    struct Case {
        const char* what;
        bool scaleEnabled;
        float sx, sy;
        int offsetX, offsetY;
        float x, y;
        int left, top, right, bottom;  // inclusive
    };
    const Case cases[] = {
        {"a multi-player seat's well", true, 0.85f, 0.85f, 80, 16, 10.9f, 40.0f, 89, 50, 169, 198},
        {"switch off: position unscaled, picture still stretched", false, 0.85f, 0.85f, 0, 0, 10.0f, 40.0f,
         10, 40, 90, 188},
        {"factors 1: a plain draw", true, 1.0f, 1.0f, 5, 6, 10.9f, 40.0f, 15, 46, 110, 221},
        {"only y scaled: full width", false, 1.0f, 0.85f, 0, 0, 0.0f, 0.0f, 0, 0, 95, 148},
    };
    int well = solid(96, 176, 0x40C040);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kit::clearScreen();
        graphics.setScaleEnabled(c.scaleEnabled);
        graphics.setScale(c.sx, c.sy);
        graphics.setOffset(c.offsetX, c.offsetY);
        drawWhole(well, 96, 176, c.x, c.y);
        Box box = inked();
        EXPECT_EQ(box.left, c.left);
        EXPECT_EQ(box.top, c.top);
        EXPECT_EQ(box.right, c.right);
        EXPECT_EQ(box.bottom, c.bottom);
        // Every pixel inside the box is inked, so the drawn area is a solid rectangle with no
        // gaps.
        EXPECT_EQ(box.count, static_cast<long>(c.right - c.left + 1) * (c.bottom - c.top + 1));
    }
}

TEST_F(GraphicsDraw, PositionsTruncateTowardZero) {
    int image = numbered(2, 2);
    drawWhole(image, 2, 2, -0.5f, 3.99f);
    // Row 4 shows image row 1, so the image was placed at row 3.
    EXPECT_EQ(pixel(0, 3), numberAt(0, 0)) << "-0.5 gives 0, not -1";
    EXPECT_EQ(pixel(1, 4), numberAt(1, 1));
    EXPECT_EQ(pixel(0, 5), 0u) << "3.99 gives 3, not 4";
}

TEST_F(GraphicsDraw, ClipsAtTheScreenEdgesWithoutWrapping) {
    int image = numbered(4, 4);
    drawWhole(image, 4, 4, -2, -2);
    EXPECT_EQ(pixel(0, 0), numberAt(2, 2));
    EXPECT_EQ(pixel(1, 1), numberAt(3, 3));
    drawWhole(image, 4, 4, 318, 100);
    // At x 318 only image columns 0 and 1 fit, landing on screen columns 318 and 319.
    EXPECT_EQ(pixel(319, 100), numberAt(1, 0));
    EXPECT_EQ(pixel(0, 101), 0u) << "nothing spills onto the next row";
    drawWhole(image, 4, 4, 100, 238);
    EXPECT_EQ(pixel(103, 239), numberAt(3, 1));
    drawWhole(image, 4, 4, 400, 300);  // wholly off the screen
    drawWhole(image, 4, 4, -1e9f, 1e9f);
    Box box = inked();
    // Only the first three draws reach the screen: a 2 x 2 corner, 2 columns x 4 rows and 4
    // columns x 2 rows; the far-off positions, even -1e9 and 1e9, add nothing.
    EXPECT_EQ(box.count, 4 + 8 + 8);

    // Stretched: twice the size, with its first two columns off the screen.
    kit::clearScreen();
    graphics.setScale(2.0f, 2.0f);
    drawWhole(image, 4, 4, -2, 0);
    // At twice the size the image spans 8 screen columns from x -2, so screen column 0 is
    // stretched column 2, which is source column 1.
    EXPECT_EQ(pixel(0, 0), numberAt(1, 0));
    EXPECT_EQ(pixel(5, 7), numberAt(3, 3));
    // Stretched column 8 would be past the image's 8 columns (0 to 7), so the picture ends at
    // screen column 5.
    EXPECT_EQ(pixel(6, 0), 0u);
}

TEST_F(GraphicsDraw, ACutPastTheImageEdgeStopsAtTheEdge) {
    int image = numbered(4, 2);
    // The cut asks for 4 x 4 from (2, 1) of a 4 x 2 image, so only columns 2 and 3 of row 1 exist.
    graphics.setSourceRect(2, 1, 4, 4);
    graphics.draw(image, 10, 10, true, 255, 255, 255, 255);
    EXPECT_EQ(pixel(10, 10), numberAt(2, 1));
    EXPECT_EQ(pixel(11, 10), numberAt(3, 1));
    EXPECT_EQ(inked().count, 2) << "nothing from outside the image";
}

TEST_F(GraphicsDraw, InvalidImagesDrawNothingAndEveryCutIsReleased) {
    int image = solid(4, 4, kSprite);
    kit::deleteImage(image);
    // The count is taken after the delete, so the freed handle is not part of it.
    std::size_t handles = kit::headless::liveImageHandles();
    // A negative handle, a deleted one and one never issued are each drawn both plain and scaled.
    for (int handle : {-1, image, 987654}) {
        drawWhole(handle, 4, 4, 0, 0);
        graphics.setScale(0.5f, 0.5f);
        drawWhole(handle, 4, 4, 0, 0);
        graphics.setScale(1.0f, 1.0f);
    }
    EXPECT_EQ(inked().count, 0);
    int live = solid(8, 8, kSprite);
    for (int i = 0; i < 1000; ++i) {
        drawWhole(live, 8, 8, static_cast<float>(i % 300), 0);
    }
    // The one extra handle is the live solid; a thousand draws leave no cut images behind.
    EXPECT_EQ(kit::headless::liveImageHandles(), handles + 1) << "each draw deletes its cut";
}

TEST_F(GraphicsDraw, EndFramePresentsThenClears) {
    int image = solid(2, 2, kSprite);
    drawWhole(image, 2, 2, 3, 3);
    graphics.endFrame();
    // The presented frame is row-major, 320 pixels to a row, so index 3 * 320 + 3 is pixel (3, 3).
    EXPECT_EQ(kit::headless::presentedFrame().at(3 * 320 + 3), kSprite);
    // After presenting, the back buffer has no inked pixel left.
    EXPECT_EQ(inked().count, 0);
}

}  // namespace
