/*
 * Checks the BMP decoder on byte buffers built by test::encodeBmp and then patched at the fixed
 * offsets of the BMP file and info headers, and checks kit::loadImage on files written to disk.
 * Decoded pictures are compared with kPicture as 0xRRGGBB words. Every refusal must leave a
 * non-empty error text, and through the kit that text, with the file name, reaches both standard
 * error and the log. Limits are probed at kMaxSide and kMaxFileBytes and one past them, including
 * header sizes whose pixel count overflows.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "kit/Kit.h"
#include "kit/picture/BmpDecoder.h"
#include "support/HeadlessKit.h"
#include "support/headless/Headless.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// A 3 x 2 picture: odd width, so 8- and 24-bit rows carry padding.
const std::vector<std::uint32_t> kPicture = {
    0xFF0000, 0x00FF00, 0x0000FF,  //
    0x000000, 0x123456, 0xFFFFFF,  //
};

// Writes v least significant byte first, as BMP stores its fields; e.g. 0x0000FF00 becomes 00 FF
// 00 00. Indexing is unchecked, so at + 4 must not pass the end of b.
void put32(Bytes& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
    }
}

// Passes the buffer's exact length, so any read beyond bytes.size() falls outside the vector.
bool decode(const Bytes& bytes, kit::Surface& out, std::string& error) {
    return kit::BmpDecoder::decode(bytes.data(), bytes.size(), out, error);
}

// Writes a valid width x height BMP of one colour whose pixel data is a hole
// in the file (zeros: colour index 0, or black), so that a picture of any
// size costs no disk; the file is then made size bytes long when size is not
// 0.
void writeSparseBmp(const std::string& path, std::int64_t width, std::int64_t height, int bits,
                    std::uintmax_t size = 0) {
    // A 1 x 1 file supplies the headers and, at 8 bits, the palette for the chosen depth;
    // everything from the pixel offset on is dropped and rebuilt as a hole.
    Bytes bytes = test::encodeBmp(1, 1, {0x102030}, bits);
    // Only the two low bytes of the offset field are read, which is enough for a header plus
    // palette.
    std::uint32_t offset = bytes[10] | (bytes[11] << 8);
    // Rows are padded to a multiple of 4 bytes: 4097 pixels at 8 bits give (32776 + 31) / 32 * 4 =
    // 4100 bytes.
    std::uint64_t stride = ((static_cast<std::uint64_t>(width) * bits + 31) / 32) * 4;
    std::uint64_t data = stride * static_cast<std::uint64_t>(height);
    bytes.resize(offset);
    // File size, width, height and image size are patched to describe the new picture.
    put32(bytes, 2, static_cast<std::uint32_t>(offset + data));
    put32(bytes, 18, static_cast<std::uint32_t>(width));
    put32(bytes, 22, static_cast<std::uint32_t>(height));
    put32(bytes, 34, static_cast<std::uint32_t>(data));
    // A failed ASSERT returns from this helper only, so the resize is skipped but the calling test
    // goes on.
    ASSERT_TRUE(test::writeFile(path, std::string(bytes.begin(), bytes.end())));
    // resize_file fills the added bytes with zeros, leaving the pixel data as a hole; with size
    // given, the file is cut or stretched to that length whatever the header says.
    std::filesystem::resize_file(path, size != 0 ? size : offset + data);
}

TEST(BmpDecoder, ReadsEveryDepthInBothRowOrders) {
    for (int bits : {8, 24, 32}) {
        for (bool topDown : {false, true}) {
            SCOPED_TRACE(testing::Message() << bits << " bits, top-down " << topDown);
            // With width 3, 8-bit rows carry one padding byte and 24-bit rows three, so the
            // decoder must skip them to reproduce kPicture exactly.
            Bytes bytes = test::encodeBmp(3, 2, kPicture, bits, topDown);
            kit::Surface surface;
            std::string error;
            ASSERT_TRUE(decode(bytes, surface, error)) << error;
            ASSERT_EQ(surface.width(), 3);
            ASSERT_EQ(surface.height(), 2);
            EXPECT_EQ(surface.pixels(), kPicture);
        }
    }
}

TEST(BmpDecoder, ReadsThirtyTwoBitsWithColourMasks) {
    // Masks in the order blue, red, green show that the masks, not the byte
    // order, place the channels.
    Bytes bytes = test::encodeBmp(1, 1, {0}, 32);
    // Twelve bytes after the 40-byte info header (file offset 54) make room for three 32-bit
    // masks, and the pixel offset at 10 moves past them to 66.
    bytes.insert(bytes.begin() + 54, 12, 0);
    put32(bytes, 10, 54 + 12);
    // Compression 3 makes the decoder take channels from the masks instead of fixed byte
    // positions.
    put32(bytes, 30, 3);
    put32(bytes, 54, 0x0000FF00);  // red
    put32(bytes, 58, 0x00FF0000);  // green
    put32(bytes, 62, 0x000000FF);  // blue
    // Stored as bytes 33 22 11 00, the red mask picks 0x22, green 0x11 and blue 0x33, hence
    // 0x221133 below.
    put32(bytes, 66, 0x00112233);  // green 0x11, red 0x22, blue 0x33
    kit::Surface surface;
    std::string error;
    ASSERT_TRUE(decode(bytes, surface, error)) << error;
    EXPECT_EQ(surface.at(0, 0), 0x221133u);
}

TEST(BmpDecoder, RefusesEveryTruncationWithoutReadingPastTheEnd) {
    for (int bits : {8, 24, 32}) {
        Bytes whole = test::encodeBmp(3, 2, kPicture, bits);
        // Every prefix from 0 bytes to one byte short of the whole file must be refused, covering
        // cuts inside both headers, the palette and each pixel row.
        for (std::size_t size = 0; size < whole.size(); ++size) {
            // A copy of exactly `size` bytes, so a read past it is caught by
            // the address sanitizer build.
            Bytes cut(whole.begin(), whole.begin() + static_cast<long>(size));
            kit::Surface surface;
            std::string error;
            EXPECT_FALSE(decode(cut, surface, error)) << bits << " bits cut to " << size << " bytes";
        }
    }
}

TEST(BmpDecoder, RefusesCorruptHeadersWithAReason) {
    struct Case {
        const char* what;
        void (*spoil)(Bytes&);
    };
    // The lambdas capture nothing, so they convert to the plain function pointer in Case. Each
    // spoils one field of a fresh valid 8-bit 3 x 2 file: 30 is compression, 46 the palette count,
    // and the byte at size - 6 is the third pixel index of the first stored row, not padding.
    const Case cases[] = {
        {"wrong magic", [](Bytes& b) { b[0] = 'X'; }},
        {"zero width", [](Bytes& b) { put32(b, 18, 0); }},
        {"negative width", [](Bytes& b) { put32(b, 18, static_cast<std::uint32_t>(-3)); }},
        {"huge size",
         [](Bytes& b) {
             put32(b, 18, 0x7FFFFFFF);
             put32(b, 22, 0x7FFFFFFF);
         }},
        {"lowest height", [](Bytes& b) { put32(b, 22, 0x80000000u); }},
        {"16 bits", [](Bytes& b) { b[28] = 16; }},
        {"run-length compressed", [](Bytes& b) { put32(b, 30, 1); }},
        {"header size 8", [](Bytes& b) { put32(b, 14, 8); }},
        {"header larger than the file", [](Bytes& b) { put32(b, 14, 100000); }},
        {"pixel offset past the end", [](Bytes& b) { put32(b, 10, 0xFFFFFFF0u); }},
        {"palette of 300 colours", [](Bytes& b) { put32(b, 46, 300); }},
        {"colour index outside the palette", [](Bytes& b) { b[b.size() - 6] = 200; }},
    };
    for (const Case& c : cases) {
        Bytes bytes = test::encodeBmp(3, 2, kPicture, 8);
        c.spoil(bytes);
        kit::Surface surface;
        std::string error;
        EXPECT_FALSE(decode(bytes, surface, error)) << c.what;
        // A refusal must also say why: an empty error text fails the case even when decode returns
        // false.
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

TEST(BmpDecoder, PicturesUpToTheSizeLimitDecodeAndLargerOnesAreRefusedByTheirHeader) {
    // Each case is a complete valid 24-bit file, so only the side length can cause a refusal;
    // kMaxSide decodes and kMaxSide + 1 in either direction does not.
    constexpr int kSide = kit::BmpDecoder::kMaxSide;
    struct Case {
        int width;
        int height;
        bool decodes;
    };
    // Whole, valid files: only the size says no.
    const Case cases[] = {{kSide, 1, true}, {1, kSide, true}, {kSide + 1, 1, false}, {1, kSide + 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        Bytes bytes = test::encodeBmp(
            c.width, c.height,
            std::vector<std::uint32_t>(static_cast<std::size_t>(c.width) * c.height, 0x336699), 24);
        kit::Surface surface;
        std::string error;
        EXPECT_EQ(decode(bytes, surface, error), c.decodes) << error;
        if (!c.decodes) {
            // The message names the requested size, and a refused decode leaves the surface at
            // width 0.
            EXPECT_EQ(error, "picture of " + std::to_string(c.width) + " x " + std::to_string(c.height) +
                                 " pixels, larger than 4096 x 4096");
            EXPECT_EQ(surface.width(), 0);
        }
    }
    // Sizes whose product overflows 32 or 64 bits, in the full header and
    // in the old 12-byte one, are refused for their size too.
    struct Header {
        std::uint32_t width;
        std::uint32_t height;
        const char* named;
    };
    const Header headers[] = {
        {65536, 65536, "65536 x 65536"},
        {0x7FFFFFFF, 0x7FFFFFFF, "2147483647 x 2147483647"},
        {0x10001, static_cast<std::uint32_t>(INT_MIN), "65537 x 2147483648"},
    };
    // 65536 x 65536 is 2^32 pixels, past 32 bits. The height INT_MIN is stored as a signed,
    // top-down value, and the expected text names 2147483648, its magnitude.
    for (const Header& h : headers) {
        Bytes bytes = test::encodeBmp(3, 2, kPicture, 32);
        put32(bytes, 18, h.width);
        put32(bytes, 22, h.height);
        kit::Surface surface;
        std::string error;
        EXPECT_FALSE(decode(bytes, surface, error)) << h.named;
        EXPECT_NE(error.find(std::string("picture of ") + h.named + " pixels"), std::string::npos) << error;
    }
    // The 12-byte header's sizes are 16 bits each: 65535 x 65535, 1 plane,
    // 24 bits.
    Bytes core(14 + 12, 0);
    // A bare file header plus a 12-byte core header with no pixel data: the writes at 18 and 22
    // fill the 16-bit width, height, plane count and bit depth. Because the exact text is
    // expected, the size check must refuse the file before any missing data is reported.
    core[0] = 'B';
    core[1] = 'M';
    put32(core, 14, 12);
    put32(core, 18, 0xFFFFFFFFu);
    put32(core, 22, 1u | (24u << 16));
    kit::Surface surface;
    std::string error;
    EXPECT_FALSE(decode(core, surface, error));
    EXPECT_EQ(error, "picture of 65535 x 65535 pixels, larger than 4096 x 4096");
}

// Files on disk through the kit: each one too large is named once, on
// standard error and in the log, and gets no handle; files at the limits
// load. The pictures are sparse files, so none costs disk.
TEST(BmpDecoder, KitRefusesFilesAndPicturesOverTheLimitsAndLoadsThoseAtThem) {
    test::HeadlessKit kit;
    // wide.bmp, tall.bmp and huge.bmp are refused for their picture size; long.bmp holds a 1 x 1
    // picture in one byte more than kMaxFileBytes. edge.bmp is stretched to exactly kMaxFileBytes
    // and square.bmp is 4096 x 4096, so both limits are inclusive.
    constexpr std::uintmax_t kLimit = kit::BmpDecoder::kMaxFileBytes;
    writeSparseBmp("wide.bmp", 4097, 1, 8);
    writeSparseBmp("tall.bmp", 1, 4097, 32);
    writeSparseBmp("huge.bmp", 8000, 8000, 8);
    writeSparseBmp("long.bmp", 1, 1, 24, kLimit + 1);
    writeSparseBmp("edge.bmp", 4096, 4096, 32, kLimit);
    writeSparseBmp("square.bmp", 4096, 4096, 8);
    const std::pair<const char*, const char*> refused[] = {
        {"wide.bmp", "image wide.bmp: picture of 4097 x 1 pixels, larger than 4096 x 4096"},
        {"tall.bmp", "image tall.bmp: picture of 1 x 4097 pixels, larger than 4096 x 4096"},
        {"huge.bmp", "image huge.bmp: picture of 8000 x 8000 pixels, larger than 4096 x 4096"},
        {"long.bmp", "image long.bmp: file larger than 65 MiB"},
    };

    // Standard error is captured around the refusals only, so its line count must equal the number
    // of refused files: one line each and nothing more.
    testing::internal::CaptureStderr();
    for (const auto& file : refused) {
        EXPECT_EQ(kit::loadImage(file.first), -1) << file.first;
    }
    std::string stderrText = testing::internal::GetCapturedStderr();
    EXPECT_EQ(test::lines(stderrText).size(), std::size(refused)) << stderrText;
    for (const auto& file : refused) {
        EXPECT_EQ(test::linesWith(stderrText, file.second), 1) << stderrText;
        int logged = 0;
        for (const std::string& line : kit::headless::logLines()) {
            logged += line.find(file.second) != std::string::npos ? 1 : 0;
        }
        EXPECT_EQ(logged, 1) << file.first;
    }

    // Files at both limits must load and yield a handle, which is deleted again.
    for (const char* file : {"edge.bmp", "square.bmp"}) {
        int handle = kit::loadImage(file);
        ASSERT_GE(handle, 0) << file;
        kit::deleteImage(handle);
    }
}

TEST(BmpDecoder, KitLoadGivesMinusOneAndLogsTheFileAndReason) {
    test::HeadlessKit kit;
    Bytes bytes = test::encodeBmp(3, 2, kPicture, 24);
    // Dropping three bytes keeps the headers whole but leaves the pixel rows short.
    bytes.resize(bytes.size() - 3);
    ASSERT_TRUE(test::writeFile("short.bmp", std::string(bytes.begin(), bytes.end())));
    ASSERT_TRUE(test::writeFile("text.bmp", "not a picture"));

    testing::internal::CaptureStderr();
    EXPECT_EQ(kit::loadImage("short.bmp"), -1);
    EXPECT_EQ(kit::loadImage("text.bmp"), -1);
    EXPECT_EQ(kit::loadImage("missing.bmp"), -1);
    std::string stderrText = testing::internal::GetCapturedStderr();

    const auto& log = kit::headless::logLines();
    // A short pixel area, a wrong magic and a file that cannot be opened each report the file name
    // with its reason in both the log and standard error.
    for (const char* expected : {"short.bmp: truncated pixel data", "text.bmp: not a BMP file",
                                 "missing.bmp: cannot open (No such file or directory)"}) {
        bool found = false;
        for (const std::string& line : log) {
            found = found || line.find(expected) != std::string::npos;
        }
        EXPECT_TRUE(found) << "log lacks: " << expected;
        EXPECT_NE(stderrText.find(expected), std::string::npos) << "stderr lacks: " << expected;
    }
}

}  // namespace
