// The pictures as the game will load them: sizes, the layouts the drawing
// relies on, and the traps of colour-key drawing (black is transparent
// everywhere). What each rectangle the scenes cut must hold is checked on the
// recorded cuts of a tour through the game (tests/scenes/ImageCutsTest.cpp).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "BlocksPainter.h"
#include "HexCell.h"
#include "ImageSet.h"
#include "board/BuiltinData.h"
#include "kit/picture/BmpDecoder.h"
#include "shell/Manifest.h"

namespace {

class ImagePack : public testing::Test {
protected:
    // Through the game's own loader; an empty image when it fails.
    static Image load(const std::string& path) {
        kit::Surface pixels;
        std::string error;
        if (!kit::BmpDecoder::load(path.c_str(), pixels, error)) {
            ADD_FAILURE() << path << ": " << error;
            return Image();
        }
        Image image(pixels.width(), pixels.height());
        for (int y = 0; y < pixels.height(); ++y) {
            for (int x = 0; x < pixels.width(); ++x) {
                const std::uint32_t p = pixels.at(x, y);
                image.set(x, y,
                          Rgb{static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
                              static_cast<std::uint8_t>(p)});
            }
        }
        return image;
    }

    static const Image& image(const std::string& file) {
        static std::map<std::string, Image> cache;
        auto it = cache.find(file);
        if (it == cache.end()) {
            it = cache.emplace(file, load(std::string(LUMBARA_GAME_DIR) + "/image/" + file)).first;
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
    // Drawn over the highlighted menu item: its middle 80 px stay black in
    // every row, so no glint runs across the item's word; the animation
    // lives in the brackets.
    const Image& words = image("words.bmp");
    int changes = 0;
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(blackCount(words, 160 + 8, 16 * k, 80, 16), 80 * 16) << "selector frame " << k;
        EXPECT_LT(blackCount(words, 160, 16 * k, 8, 16), 8 * 16)
            << "selector frame " << k << " shows its bracket";
        for (int j = 0; j < 16; ++j) {
            for (int i = 0; i < 96; ++i) {
                changes +=
                    words.get(160 + i, 16 * k + j) != words.get(160 + i, 16 * ((k + 1) % 10) + j) ? 1 : 0;
            }
        }
    }
    EXPECT_GT(changes, 0) << "the selector still moves";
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

namespace {

// A pixel of a 16 x 16 letter's stroke, not of its dark drop shadow.
bool isStroke(const Rgb& c) { return std::max({c.r, c.g, c.b}) >= 96; }

// A text of the 16 x 16 font as the game draws it: glyphs `advance` pixels
// apart, each over the last, black skipped. For every column, whether a
// stroke shows there.
std::vector<bool> strokeColumns(const Image& font, const std::string& text, int advance) {
    Image strip(advance * static_cast<int>(text.size()) + 16, 16);
    for (size_t k = 0; k < text.size(); ++k) {
        strip.blit(font, (static_cast<unsigned char>(text[k]) - 32) * 16, 0, 16, 16,
                   advance * static_cast<int>(k), 0, true);
    }
    std::vector<bool> columns(static_cast<size_t>(strip.width()), false);
    for (int x = 0; x < strip.width(); ++x) {
        for (int y = 0; y < 16; ++y) {
            columns[static_cast<size_t>(x)] = columns[static_cast<size_t>(x)] || isStroke(strip.get(x, y));
        }
    }
    return columns;
}

// The widths of the stroke-free gaps between runs of stroked columns.
std::vector<int> gapsBetweenRuns(const std::vector<bool>& columns) {
    std::vector<int> gaps;
    int lastRunEnd = -1;
    for (size_t x = 0; x < columns.size(); ++x) {
        const bool startsRun = columns[x] && (x == 0 || !columns[x - 1]);
        if (startsRun && lastRunEnd >= 0) {
            gaps.push_back(static_cast<int>(x) - lastRunEnd);
        }
        if (!columns[x] && x > 0 && columns[x - 1]) {
            lastRunEnd = static_cast<int>(x);
        }
    }
    return gaps;
}

// The first and last column of a 16 x 16 cell where a pixel passes `inked`;
// {-1, -1} for an empty cell.
struct Columns {
    int first = -1;
    int last = -1;
    int width() const { return last - first + 1; }
    double centre() const { return (first + last) / 2.0; }
};

template <typename Inked>
Columns cellColumns(const Image& font, int code, Inked inked) {
    Columns c;
    for (int x = 0; x < 16; ++x) {
        for (int y = 0; y < 16; ++y) {
            if (inked(font.get((code - 32) * 16 + x, y))) {
                c.first = c.first < 0 ? x : c.first;
                c.last = x;
                break;
            }
        }
    }
    return c;
}

Columns glyphInk(const Image& font, int code) {
    return cellColumns(font, code, [](const Rgb& c) { return !c.isBlack(); });
}
Columns glyphStrokes(const Image& font, int code) { return cellColumns(font, code, isStroke); }

// The glyphs the ranking draws 10 px apart: its headers "Score" and "Level",
// its places, scores, levels and times.
constexpr const char* kTenPixelGlyphs = "0123456789:-ScoreLvl";

}  // namespace

TEST_F(ImagePack, WideFontsKeepTheirInkWithinTheTightestSpacing) {
    const Image& f16 = image("font16.bmp");
    // Ranking numbers and headers are drawn 10 px apart.
    for (char c : std::string(kTenPixelGlyphs)) {
        EXPECT_LE(glyphInk(f16, c).width(), 10) << "font16 '" << c << "' wider than 10 px";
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

TEST_F(ImagePack, BigFontTextsReadAsWords) {
    const Image& f16 = image("font16.bmp");
    // The font's words with the spacing the game draws them at (advance
    // 16 + spacing), and names, which may hold any letters, at 14.
    struct Text {
        const char* text;
        int advance;
    };
    std::vector<Text> texts = {
        {"Score", 14},
        {"Ranking", 14},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", 14},
        {"abcdefghijklmnopqrstuvwxyz", 14},
        {"0123456789", 14},
        {"Name", 12},
        {"Time", 12},
        {"Score", 10},
        {"Level", 10},
        {"0123456789", 10},
        {"12:34:56", 10},
    };
    for (const char* name : kDifficultyNames) {
        texts.push_back({name, 14});
    }
    double gapSum = 0;
    int gapCount = 0;
    for (const Text& t : texts) {
        SCOPED_TRACE(std::string(t.text) + " at " + std::to_string(t.advance));
        const std::vector<int> gaps = gapsBetweenRuns(strokeColumns(f16, t.text, t.advance));
        // Every letter stands apart from its neighbours: one run each.
        EXPECT_EQ(gaps.size() + 1, std::string(t.text).size());
        if (t.advance == 14) {
            for (int g : gaps) {
                gapSum += g;
                ++gapCount;
            }
        }
    }
    // Fourteen pixels apart the letters fill their cells: the words read as
    // words, not as letters spelt out one by one.
    ASSERT_GT(gapCount, 0);
    EXPECT_LE(gapSum / gapCount, 3.5) << "mean gap between letters 14 px apart";
    // A name may put any two characters side by side, 14 px apart; the
    // ranking any two of its glyphs 10 px apart.
    struct Pairs {
        std::string glyphs;
        int advance;
    };
    std::string nameCharacters;
    for (int c = 33; c <= 122; ++c) {
        nameCharacters += static_cast<char>(c);
    }
    for (const Pairs& p : {Pairs{nameCharacters, 14}, Pairs{kTenPixelGlyphs, 10}}) {
        for (char a : p.glyphs) {
            for (char b : p.glyphs) {
                EXPECT_LT(glyphStrokes(f16, a).last + 1, p.advance + glyphStrokes(f16, b).first)
                    << "'" << a << "' runs into '" << b << "' " << p.advance << " px on";
            }
        }
    }
}

// Every glyph's ink, the name wheel's symbols too, is centred on the cell's
// middle line (between columns 7 and 8; an odd width lies half a pixel to
// one side). The frame around the wheel's centre stays where it was.
TEST_F(ImagePack, BigFontGlyphsShareOneCentreLine) {
    const Image& f16 = image("font16.bmp");
    for (int c = 33; c <= 126; ++c) {
        const Columns ink = glyphInk(f16, c);
        ASSERT_GE(ink.first, 0) << "'" << static_cast<char>(c) << "' is blank";
        EXPECT_NEAR(ink.centre(), 7.5, 0.5)
            << "'" << static_cast<char>(c) << "' spans " << ink.first << " to " << ink.last;
    }
    const Columns frame = glyphInk(f16, '}');
    EXPECT_EQ(frame.first, 1);
    EXPECT_EQ(frame.last, 14);
}

// Drawn at a fixed advance, the gap between two letters depends on both:
// it is the advance less half the width of each, within half a pixel (the
// half pixel an odd width lies off the centre line). Ink kept at the left of
// the cell makes it the advance less the left letter's width: "L UM".
TEST_F(ImagePack, BigFontGapsDependOnBothNeighbours) {
    const Image& f16 = image("font16.bmp");
    struct Text {
        std::string text;
        int advance;
    };
    std::vector<Text> texts = {{"Score", 14}, {"Ranking", 14}, {"LUM", 14},   {"SUN", 14},     {"Name", 12},
                               {"Time", 12},  {"Score", 10},   {"Level", 10}, {"12:34:56", 10}};
    for (const char* name : kDifficultyNames) {
        texts.push_back({name, 14});
    }
    for (const Text& t : texts) {
        SCOPED_TRACE(t.text + " at " + std::to_string(t.advance));
        const std::vector<int> gaps = gapsBetweenRuns(strokeColumns(f16, t.text, t.advance));
        ASSERT_EQ(gaps.size() + 1, t.text.size());
        for (size_t k = 0; k + 1 < t.text.size(); ++k) {
            const double both =
                (glyphStrokes(f16, t.text[k]).width() + glyphStrokes(f16, t.text[k + 1]).width()) / 2.0;
            EXPECT_NEAR(gaps[k], t.advance - both, 0.5)
                << "between '" << t.text[k] << "' and '" << t.text[k + 1] << "'";
        }
    }
}

TEST_F(ImagePack, ShutterIsCalmUnderTheNameEntry) {
    // The closed shutter lies at (112, 40). The name entry draws the name at
    // (136, 120) and the wheel with its frame at y 148 to 163 across the
    // well: on the shutter's inside (x 8 to 87), rows 80 to 95 and 108 to
    // 123. Both sit on an even surface: no emblem edge, no slat stripes.
    const Image& frame = image("frame.bmp");
    for (int top : {80, 108}) {
        int lo = 255, hi = 0;
        for (int y = top; y < top + 16; ++y) {
            for (int x = 96 + 8; x < 96 + 88; ++x) {
                const Rgb c = frame.get(x, y);
                const int light = (299 * c.r + 587 * c.g + 114 * c.b) / 1000;
                lo = std::min(lo, light);
                hi = std::max(hi, light);
            }
        }
        EXPECT_LE(hi - lo, 24) << "shutter rows " << top << " to " << top + 15;
    }
}

TEST_F(ImagePack, BigAtSignKeepsItsInnerLoopApart) {
    // '@' reads as '@' and not as 'e' when its inner loop stands free of the
    // ring around it: some row crosses three separate strokes.
    const Image& f16 = image("font16.bmp");
    int most = 0;
    for (int y = 0; y < 16; ++y) {
        int strokes = 0;
        bool inStroke = false;
        for (int x = 0; x < 16; ++x) {
            const bool stroke = isStroke(f16.get(('@' - 32) * 16 + x, y));
            strokes += stroke && !inStroke ? 1 : 0;
            inStroke = stroke;
        }
        most = std::max(most, strokes);
    }
    EXPECT_GE(most, 3);
}
