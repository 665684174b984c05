// The pictures as the game will cut them: sizes, every cut rectangle, and
// the traps of colour-key drawing (black is transparent everywhere).
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "BlocksPainter.h"
#include "BmpFile.h"
#include "CutCatalogue.h"
#include "HexCell.h"
#include "ImageSet.h"
#include "board/BuiltinData.h"

namespace {

class ImagePack : public testing::Test {
protected:
    static const Image& image(const std::string& file) {
        static std::map<std::string, Image> cache;
        auto it = cache.find(file);
        if (it == cache.end()) {
            std::optional<Image> loaded = BmpFile::read(std::string(LUMBARA_GAME_DIR) + "/image/" + file);
            it = cache.emplace(file, loaded ? *loaded : Image()).first;
        }
        return it->second;
    }

    static int blackCount(const Image& img, int x, int y, int w, int h) {
        int n = 0;
        for (int j = y; j < y + h; ++j) {
            for (int i = x; i < x + w; ++i) {
                n += img.get(i, j).isBlack() ? 1 : 0;
            }
        }
        return n;
    }
};

}  // namespace

TEST_F(ImagePack, EveryFileIsThereAndLargeEnough) {
    ASSERT_EQ(ImageSet::entries().size(), 28u);
    for (const ImageSet::Entry& s : ImageSet::entries()) {
        const Image& img = image(s.file);
        EXPECT_GE(img.width(), s.minWidth) << s.file;
        EXPECT_GE(img.height(), s.minHeight) << s.file;
    }
}

TEST_F(ImagePack, EveryCutLiesInsideItsImageAndHoldsItsPicture) {
    for (const Cut& cut : CutCatalogue::all()) {
        const Image& img = image(cut.file);
        SCOPED_TRACE(cut.file + " " + cut.label);
        ASSERT_GT(img.width(), 0);
        EXPECT_GE(cut.x, 0);
        EXPECT_GE(cut.y, 0);
        EXPECT_LE(cut.x + cut.w, img.width());
        EXPECT_LE(cut.y + cut.h, img.height());
        int ink = 0, hidden = 0;
        for (int j = 0; j < cut.h; ++j) {
            for (int i = 0; i < cut.w; ++i) {
                const Rgb c = img.get(cut.x + i, cut.y + j);
                ink += c.isBlack() ? 0 : 1;
                bool mustShow = false;
                switch (cut.fill) {
                    case Cut::Fill::Solid:
                        mustShow = true;
                        break;
                    case Cut::Fill::Core:
                        mustShow = i >= cut.w / 8 && i < cut.w - cut.w / 8 && j >= cut.h / 8 &&
                                   j < cut.h - cut.h / 8;
                        break;
                    case Cut::Fill::Hex:
                        mustShow = HexCell::inside(i, j);
                        break;
                    default:
                        break;
                }
                hidden += (mustShow && !c.isVisible()) ? 1 : 0;
            }
        }
        EXPECT_EQ(hidden, 0) << "pixels that would vanish as the transparent colour";
        if (cut.fill != Cut::Fill::Any) {
            EXPECT_GT(ink, 0) << "nothing to see";
        }
    }
}

TEST_F(ImagePack, BlankIsOneFlatDarkColourThatIsNotBlack) {
    const Image& blank = image("blank.bmp");
    const Rgb first = blank.get(0, 0);
    EXPECT_TRUE(first.isVisible());
    EXPECT_LT(first.r + first.g + first.b, 96) << "dark";
    for (const Rgb& c : blank.pixels()) {
        ASSERT_EQ(c, first);
    }
}

TEST_F(ImagePack, WellFrameIsOpenInsideAndClosedAround) {
    const Image& frame = image("frame.bmp");
    EXPECT_EQ(blackCount(frame, 8, 4, 80, 164), 80 * 164) << "the cells show through the frame";
    EXPECT_EQ(blackCount(frame, 0, 0, 8, 176) + blackCount(frame, 88, 0, 8, 176) +
                  blackCount(frame, 8, 0, 80, 4) + blackCount(frame, 8, 168, 80, 8),
              0)
        << "the border is drawn opaque over the cells";
}

TEST_F(ImagePack, SelectorLeavesTheHighlightedItemVisible) {
    // Drawn over the highlighted menu item: its middle 80 px stay black but
    // for a glint on the top and bottom edges.
    const Image& words = image("words.bmp");
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(blackCount(words, 160 + 8, 16 * k + 1, 80, 14), 80 * 14) << "selector frame " << k;
        EXPECT_LT(blackCount(words, 160, 16 * k, 8, 16), 8 * 16)
            << "selector frame " << k << " shows its bracket";
    }
}

TEST_F(ImagePack, EmptyCellIsAlmostWhollyTransparent) {
    // Drawn at all 520 places after the filled cells, over their edges.
    const Image& blocks = image("blocks.bmp");
    EXPECT_GE(blackCount(blocks, 0, 72, 8, 8), 60);
}

TEST_F(ImagePack, CellShapeTilesTheLattice) {
    // Sprites 6 px apart across, odd columns 4 px lower, 8 px between rows:
    // every pixel inside the lattice belongs to exactly one cell.
    int cover[40][40] = {};
    for (int c = -2; c < 8; ++c) {
        for (int r = -2; r < 8; ++r) {
            const int ox = 6 * c, oy = 8 * r + ((c & 1) ? 4 : 0);
            for (int y = 0; y < 8; ++y) {
                for (int x = 0; x < 8; ++x) {
                    if (HexCell::inside(x, y) && ox + x >= 0 && ox + x < 40 && oy + y >= 0 && oy + y < 40) {
                        ++cover[oy + y][ox + x];
                    }
                }
            }
        }
    }
    for (int y = 8; y < 32; ++y) {
        for (int x = 8; x < 32; ++x) {
            EXPECT_EQ(cover[y][x], 1) << x << "," << y;
        }
    }
}

TEST_F(ImagePack, NextPiecePicturesShowThePiecesAsTheySpawn) {
    const Image& blocks = image("blocks.bmp");
    for (int n = 0; n < kPieces; ++n) {
        int ox = 0, oy = 0;
        BlocksPainter::nextPieceOrigin(n, ox, oy);
        bool expected[24][40] = {};
        for (int k = 0; k < 4; ++k) {
            const RotationCell& r = kBuiltinRotation[kBuiltinPieceCells[n][k]];
            for (int y = 0; y < 8; ++y) {
                for (int x = 0; x < 8; ++x) {
                    const int px = ox + 6 * r.dx + x, py = oy + 4 * r.dy + y;
                    ASSERT_TRUE(px >= 0 && px < 40 && py >= 0 && py < 24)
                        << "piece " << n << " must fit 40 x 24";
                    expected[py][px] = expected[py][px] || HexCell::inside(x, y);
                }
            }
        }
        const Image& pieceCell = blocks;
        for (int y = 0; y < 24; ++y) {
            for (int x = 0; x < 40; ++x) {
                const Rgb c = pieceCell.get(40 * (n + 1) + x, y);
                EXPECT_EQ(c.isVisible(), expected[y][x]) << "piece " << n << " at " << x << "," << y;
            }
        }
    }
}

TEST_F(ImagePack, GlowsFadeToBlackAtTheirEdgesAndSparklesStayMostlyDark) {
    const Image& blocks = image("blocks.bmp");
    for (int i = 0; i < 16; ++i) {
        for (const Rgb c :
             {blocks.get(i, 88), blocks.get(i, 103), blocks.get(0, 88 + i), blocks.get(15, 88 + i)}) {
            EXPECT_LT(c.r + c.g + c.b, 60) << "round glow edge";
        }
    }
    int dark = 0;
    for (int f = 0; f < 8; ++f) {
        dark += blackCount(blocks, 112, 24 + 8 * f, 8, 8) == 64 ? 1 : 0;
        dark += blackCount(blocks, 120, 24 + 8 * f, 8, 8) == 64 ? 1 : 0;
    }
    EXPECT_GE(dark, 8) << "half the sparkle frames show nothing";
}

TEST_F(ImagePack, EightPixelFontsShareOneShapeWithinTheAdvance) {
    const Image& font = image("font.bmp");
    for (const char* other : {"whitefont.bmp", "font_gray.bmp"}) {
        const Image& img = image(other);
        for (int x = 0; x < 95 * 8; ++x) {
            for (int y = 0; y < 8; ++y) {
                ASSERT_EQ(font.get(x, y).isBlack(), img.get(x, y).isBlack())
                    << other << " at " << x << "," << y;
            }
        }
    }
    EXPECT_EQ(blackCount(font, 0, 0, 8, 8), 64) << "the space is blank";
    for (int c = 33; c <= 126; ++c) {
        EXPECT_EQ(blackCount(font, (c - 32) * 8 + 7, 0, 1, 8), 8)
            << "ink past the 6-pixel advance in '" << static_cast<char>(c) << "'";
    }
}

TEST_F(ImagePack, WideFontsKeepTheirInkWithinTheTightestSpacing) {
    const Image& f16 = image("font16.bmp");
    // Ranking numbers and headers are drawn 10 px apart.
    for (char c : std::string("0123456789:-ScoreLvl")) {
        const int x = (c - 32) * 16;
        EXPECT_EQ(blackCount(f16, x + 10, 0, 6, 16), 96) << "font16 '" << c << "' wider than 10 px";
    }
    const Image& big = image("font_big.bmp");
    for (char c : std::string("0123456789:")) {
        const int x = (c - 32) * 16;
        EXPECT_EQ(blackCount(big, x + 12, 0, 4, 16), 64) << "font_big '" << c << "' wider than 12 px";
    }
    // The frame glyph around the wheel's centre leaves its inner 8 x 8 clear.
    EXPECT_EQ(blackCount(f16, ('}' - 32) * 16 + 4, 4, 8, 8), 64);
    EXPECT_LT(blackCount(f16, ('}' - 32) * 16, 0, 16, 16), 16 * 16 - 64) << "the ring itself is drawn";
}
