#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "kit/BmpDecoder.h"
#include "kit/Headless.h"
#include "kit/Kit.h"
#include "support/HeadlessKit.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// A 3 x 2 picture: odd width, so 8- and 24-bit rows carry padding.
const std::vector<std::uint32_t> kPicture = {
    0xFF0000, 0x00FF00, 0x0000FF,  //
    0x000000, 0x123456, 0xFFFFFF,  //
};

void put32(Bytes& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
    }
}

bool decode(const Bytes& bytes, kit::Surface& out, std::string& error) {
    return kit::BmpDecoder::decode(bytes.data(), bytes.size(), out, error);
}

TEST(BmpDecoder, ReadsEveryDepthInBothRowOrders) {
    for (int bits : {8, 24, 32}) {
        for (bool topDown : {false, true}) {
            SCOPED_TRACE(testing::Message() << bits << " bits, top-down " << topDown);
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
    bytes.insert(bytes.begin() + 54, 12, 0);
    put32(bytes, 10, 54 + 12);
    put32(bytes, 30, 3);
    put32(bytes, 54, 0x0000FF00);  // red
    put32(bytes, 58, 0x00FF0000);  // green
    put32(bytes, 62, 0x000000FF);  // blue
    put32(bytes, 66, 0x00112233);  // green 0x11, red 0x22, blue 0x33
    kit::Surface surface;
    std::string error;
    ASSERT_TRUE(decode(bytes, surface, error)) << error;
    EXPECT_EQ(surface.at(0, 0), 0x221133u);
}

TEST(BmpDecoder, RefusesEveryTruncationWithoutReadingPastTheEnd) {
    for (int bits : {8, 24, 32}) {
        Bytes whole = test::encodeBmp(3, 2, kPicture, bits);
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
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

TEST(BmpDecoder, KitLoadGivesMinusOneAndLogsTheFileAndReason) {
    test::HeadlessKit kit;
    Bytes bytes = test::encodeBmp(3, 2, kPicture, 24);
    bytes.resize(bytes.size() - 3);
    ASSERT_TRUE(test::writeFile("short.bmp", std::string(bytes.begin(), bytes.end())));
    ASSERT_TRUE(test::writeFile("text.bmp", "not a picture"));

    testing::internal::CaptureStderr();
    EXPECT_EQ(kit::loadImage("short.bmp"), -1);
    EXPECT_EQ(kit::loadImage("text.bmp"), -1);
    EXPECT_EQ(kit::loadImage("missing.bmp"), -1);
    std::string stderrText = testing::internal::GetCapturedStderr();

    const auto& log = kit::headless::logLines();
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
