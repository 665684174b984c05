// The kit's bounded whole read of a file: every byte, in one buffer of the
// file's size, and a file that grows while it is read is read on to the
// limit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <fstream>
#include <string>

#include "kit/files/FileBytes.h"
#include "support/HeadlessKit.h"

namespace {

std::string pattern(std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<char>(i * 7 + i / 251);
    }
    return bytes;
}

// Whatever the size (on either side of the kit's 64 KiB reads), the read
// holds no more than the file: the read that finds the end does not grow
// the buffer (a file of 64 MiB and a byte less once took 128 MiB).
TEST(FileBytes, AWholeReadFillsOneBufferOfTheFilesSize) {
    test::HeadlessKit folder(false);
    for (std::size_t size : {std::size_t{1}, std::size_t{65535}, std::size_t{65536}, std::size_t{65537},
                             std::size_t{(1u << 20) + 3}}) {
        SCOPED_TRACE(size);
        const std::string content = pattern(size);
        ASSERT_TRUE(test::writeFile("file", content));
        kit::FileBytes file("file", 64u << 20);
        std::string bytes;
        ASSERT_TRUE(file.appendRest(&bytes));
        EXPECT_EQ(bytes, content);
        EXPECT_LE(bytes.capacity(), std::max<std::size_t>(size, 15));
    }
}

// A file that grows between its opening and its read is read whole while it
// stays within the limit, and refused as too large once it passes it.
TEST(FileBytes, AFileThatGrowsWhileOpenIsReadOnToTheLimit) {
    test::HeadlessKit folder(false);
    constexpr std::size_t kLimit = 100000;
    for (std::size_t grownTo : {kLimit - 1, kLimit, kLimit + 1}) {
        SCOPED_TRACE(grownTo);
        const std::string content = pattern(grownTo);
        ASSERT_TRUE(test::writeFile("file", content.substr(0, 1000)));
        kit::FileBytes file("file", kLimit);
        std::ofstream("file", std::ios::binary | std::ios::app) << content.substr(1000);
        std::string bytes;
        const bool read = file.appendRest(&bytes);
        EXPECT_EQ(read, grownTo <= kLimit);
        EXPECT_EQ(file.tooLarge(), grownTo > kLimit);
        if (read) {
            EXPECT_EQ(bytes, content);
        }
    }
}

}  // namespace
