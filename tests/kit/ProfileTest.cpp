/*
 * Tests how kit::Profile reads a settings file and how kit::writeProfileStrings and
 * kit::writeFileAtomically rewrite it, all on files in the working directory. Each test or case
 * builds a HeadlessKit fixture before touching files. It then writes the file's bytes directly,
 * reads or writes through the kit, and compares the result with the exact expected file text or
 * value. The write cases also count the entries in "." to check that the write left nothing
 * behind.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "kit/Kit.h"
#include "kit/files/FileWrite.h"
#include "kit/files/Profile.h"
#include "support/HeadlessKit.h"

namespace {

constexpr const char* kFile = "./setting.ini";

// A key as the game reads it: the file read whole, then one key taken from it.
std::string readString(const char* section, const char* key, const char* def, int size = 64,
                       const char* path = kFile) {
    // A new Profile is built on each call, so a read made after a write sees the rewritten file.
    return kit::Profile(path).text(section, key, def, size);
}
int readInt(const char* section, const char* key, int def, const char* path = kFile) {
    return kit::Profile(path).integer(section, key, def);
}
// One key written, as the game writes its two.
bool writeKey(const char* section, const char* key, const char* value, const char* path = kFile,
              std::string* why = nullptr) {
    // A one-entry array; `why`, when given, receives the failure message checked against exact
    // wording further down.
    const kit::ProfileEntry entry{key, value};
    return kit::writeProfileStrings(section, &entry, 1, path, why);
}

TEST(Profile, ReadsValuesAsTheWindowsFunctionsDo) {
    test::HeadlessKit fixture(false);
    // Lines end in CR LF and "zoom" appears twice. The second section is written "[ Main ]", and
    // the Main/Log case below reads it by the name "Main", so the blanks inside the brackets are
    // not part of the name.
    test::writeFile(kFile,
                    "; settings\r\n"
                    "[Window]\r\n"
                    "FullScreen = 1 \r\n"
                    "zoom=2\r\n"
                    "Words= hello world \r\n"
                    "Mixed=12abc\r\n"
                    "Letters=abc\r\n"
                    "Negative=-7\r\n"
                    "Empty=\r\n"
                    "Huge=99999999999\r\n"
                    "zoom=5\r\n"
                    "DoubleQuoted = \"2\" \r\n"
                    "SingleQuoted='1'\r\n"
                    "QuotedBlanks=\" 3 x \"\r\n"
                    "EmptyQuotes=\"\"\r\n"
                    "Unmatched=\"4'\r\n"
                    "Lone=\"\r\n"
                    "Inner=a\"b\"\r\n"
                    "LongQuoted=\"1234567890123\"\r\n"
                    "[ Main ]\r\n"
                    "Log=1\r\n");
    struct IntCase {
        const char* section;
        const char* key;
        int expected;
    };
    // Integer reads take the leading digits: "12abc" gives 12, and "abc" gives 0 rather than the
    // default. An empty value gives the default, 42. "99999999999" stops at INT_MAX instead of
    // wrapping. " 3 x " in quotes gives 3.
    const IntCase ints[] = {
        {"Window", "FullScreen", 1},
        {"WINDOW", "ZOOM", 2},  // names ignore case; first match wins
        {"Window", "Mixed", 12},
        {"Window", "Letters", 0},
        {"Window", "Negative", -7},
        {"Window", "Empty", 42},
        {"Window", "Huge", 2147483647},
        {"Main", "Log", 1},
        {"Window", "Log", 42},  // keys belong to their section
        {"Sound", "Streaming", 42},
        {"Window", "Missing", 42},
        // A value in matching quotes reads without them; quotes around nothing
        // read as an empty value; a quote left standing is not a number.
        {"Window", "DoubleQuoted", 2},
        {"Window", "SingleQuoted", 1},
        {"Window", "QuotedBlanks", 3},
        {"Window", "EmptyQuotes", 42},
        {"Window", "Unmatched", 0},
        {"Window", "Lone", 0},
    };
    for (const IntCase& c : ints) {
        EXPECT_EQ(readInt(c.section, c.key, 42), c.expected) << c.section << "/" << c.key;
    }
    // Blanks around an unquoted value are dropped, and both the section and the key match whatever
    // their case.
    EXPECT_EQ(readString("window", "words", "x"), "hello world");
    EXPECT_EQ(readString("Window", "Missing", "default"), "default");
    // A null default reads as an empty string.
    EXPECT_EQ(readString("Window", "Missing", nullptr), "");
    // As a string, a present but empty key reads as "", not the default, unlike the integer read
    // of the same key.
    EXPECT_EQ(readString("Window", "Empty", "x"), "");
    struct StringCase {
        const char* key;
        const char* expected;
    };
    // Only a pair of matching quotes around the whole value is removed. A lone quote, mismatched
    // quotes or quotes inside the value come through unchanged.
    const StringCase strings[] = {
        {"DoubleQuoted", "2"}, {"QuotedBlanks", " 3 x "}, {"EmptyQuotes", ""}, {"Unmatched", "\"4'"},
        {"Lone", "\""},        {"Inner", "a\"b\""},
    };
    for (const StringCase& c : strings) {
        EXPECT_EQ(readString("Window", c.key, "x"), c.expected) << c.key;
    }
    // Cut to the buffer: 10 bytes hold 9 characters and the zero.
    EXPECT_EQ(readString("Window", "Huge", "", 10), "999999999");
    EXPECT_EQ(readString("Window", "LongQuoted", "", 10), "123456789")
        << "the quotes go before the value is cut";
}

TEST(Profile, AMissingFileReadsAsEmpty) {
    test::HeadlessKit fixture(false);
    EXPECT_EQ(readInt("Window", "Vram", 1, "./nothing.ini"), 1);
    EXPECT_EQ(readString("Window", "Zoom", "", 10, "./nothing.ini"), "");
}

TEST(Profile, HugeOrBinaryFilesAreReadSafely) {
    test::HeadlessKit fixture(false);
    std::string binary;
    // The multiplier is odd, so each run of 256 bytes holds every byte value, NUL and newlines
    // included. The section appended after them must still be found.
    for (int i = 0; i < 100000; ++i) {
        binary += static_cast<char>((i * 7919) & 0xFF);
    }
    binary += "\n[Window]\nZoom=3\n";
    test::writeFile(kFile, binary);
    EXPECT_EQ(readInt("Window", "Zoom", 0), 3);

    // Three mebibytes of filler push the section past what is read, so the key falls back to its
    // default.
    std::string huge(3u << 20, 'x');
    huge += "\n[Window]\nZoom=3\n";
    test::writeFile(kFile, huge);
    EXPECT_EQ(readInt("Window", "Zoom", 1), 1) << "only the first megabyte is read";
    EXPECT_FALSE(writeKey("Window", "Zoom", "2")) << "a write must not cut the file short";
    // The refused write leaves the file byte for byte as long as before.
    EXPECT_EQ(std::filesystem::file_size(kFile), huge.size());
}

TEST(Profile, WritesKeepEveryOtherLine) {
    struct Case {
        const char* what;
        const char* before;
        const char* section;
        const char* key;
        const char* value;
        const char* after;
    };
    // A matched key keeps its own spelling and the section's spelling, but loses the blanks around
    // "=". A new key goes after the section's last key, ahead of the blank line. A file without a
    // final line end gets one, then a blank line, before a new section. New lines use the line
    // ending the file already has.
    const Case cases[] = {
        {"replace a value, keeping comments and the key's spelling",
         "; my settings\n[window]\nfullscreen = 0\nZoom=1\n\n[Main]\nLog=1\n", "Window", "FullScreen", "1",
         "; my settings\n[window]\nfullscreen=1\nZoom=1\n\n[Main]\nLog=1\n"},
        {"add a key to its section, before the next one", "[Window]\nZoom=1\n\n[Main]\nLog=1\n", "Window",
         "FullScreen", "1", "[Window]\nZoom=1\nFullScreen=1\n\n[Main]\nLog=1\n"},
        {"add a missing section at the end", "[Main]\nLog=1", "Window", "Zoom", "2",
         "[Main]\nLog=1\n\n[Window]\nZoom=2\n"},
        {"keep Windows line endings", "[Window]\r\nZoom=1\r\n", "Window", "Zoom", "0",
         "[Window]\r\nZoom=0\r\n"},
        {"read and keep an old Mac editor's line ends, a carriage return alone",
         "[Main]\rLog=1\r[Window]\rZoom=1\r", "Window", "Zoom", "2", "[Main]\rLog=1\r[Window]\rZoom=2\r"},
        {"create the file", nullptr, "Window", "Zoom", "2", "[Window]\nZoom=2\n"},
        {"find the first section after a byte-order mark, which stays", "\xEF\xBB\xBF[Window]\r\nZoom=1\r\n",
         "Window", "Zoom", "2", "\xEF\xBB\xBF[Window]\r\nZoom=2\r\n"},
        {"keep a byte-order mark that stands alone", "\xEF\xBB\xBF", "Window", "Zoom", "2",
         "\xEF\xBB\xBF[Window]\nZoom=2\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::HeadlessKit fixture(false);
        if (c.before != nullptr) {
            test::writeFile(kFile, c.before);
        }
        ASSERT_TRUE(writeKey(c.section, c.key, c.value));
        EXPECT_EQ(test::readFile(kFile), c.after);
        // The value is checked through atoi, so every value in these cases must be a number.
        EXPECT_EQ(readInt(c.section, c.key, -1), std::atoi(c.value));
        // The temporary file was renamed over the old one: nothing else is left.
        int files = 0;
        // Directories are counted too, so a leftover ".tmp" of either kind would show.
        for (const auto& entry : std::filesystem::directory_iterator(".")) {
            (void)entry;
            ++files;
        }
        EXPECT_EQ(files, 1);
    }
}

TEST(Profile, SeveralKeysGoIntoTheFileInOneWrite) {
    struct Case {
        const char* before;
        const char* after;
    } cases[] = {
        {"[Main]\nLog=1\n", "[Main]\nLog=1\n\n[Window]\nFullScreen=1\nZoom=0\n"},
        {"[Window]\nZoom=2\n[Main]\n", "[Window]\nZoom=0\nFullScreen=1\n[Main]\n"},
    };
    // Entries are applied in order. The first case shows that a missing section gets them in array
    // order. The second shows that an existing key is replaced in place, while a missing one goes
    // after the section's last line, here straight before "[Main]" since there is no blank line.
    const kit::ProfileEntry entries[] = {{"FullScreen", "1"}, {"Zoom", "0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        test::HeadlessKit fixture(false);
        test::writeFile(kFile, c.before);
        ASSERT_TRUE(kit::writeProfileStrings("Window", entries, 2, kFile));
        EXPECT_EQ(test::readFile(kFile), c.after);
    }
}

TEST(Profile, AFailedWriteLeavesTheOldFile) {
    test::HeadlessKit fixture(false);
    // A settings "file" that cannot be read is neither read nor replaced.
    std::filesystem::create_directory("folder.ini");
    // A directory in place of the file reads as if the key were absent.
    EXPECT_EQ(readInt("Window", "Zoom", 7, "./folder.ini"), 7);
    std::string why;
    EXPECT_FALSE(writeKey("Window", "Zoom", "2", "./folder.ini", &why));
    EXPECT_EQ(why, "./folder.ini is not a plain file");
    EXPECT_TRUE(std::filesystem::is_directory("folder.ini"));

    // The temporary file is the target path with ".tmp" appended. The message joins that path with
    // the system's error text.
    EXPECT_FALSE(writeKey("Window", "Zoom", "2", "./no-such-folder/setting.ini", &why));
    EXPECT_EQ(why, "cannot create ./no-such-folder/setting.ini.tmp: No such file or directory");
    EXPECT_FALSE(kit::writeFileAtomically("./no-such-folder/file.txt", "text"));

    // What a write killed midway leaves is replaced by the next write; a
    // folder in its place stops the write, which then keeps the old file.
    test::writeFile(kFile, "[Window]\nZoom=1\n");
    // A leftover temporary file holding partial content is overwritten and then renamed away.
    test::writeFile(std::string(kFile) + ".tmp", "[Win");
    EXPECT_TRUE(kit::writeFileAtomically(kFile, "new"));
    EXPECT_EQ(test::readFile(kFile), "new");
    EXPECT_FALSE(std::filesystem::exists(std::string(kFile) + ".tmp"));
    // A non-empty directory at the temporary path cannot be removed, so the write fails before the
    // real file is touched.
    std::filesystem::create_directories(std::string(kFile) + ".tmp/x");
    EXPECT_FALSE(kit::writeFileAtomically(kFile, "newer", &why));
    EXPECT_EQ(why, "cannot remove ./setting.ini.tmp: Is a directory");
    EXPECT_EQ(test::readFile(kFile), "new");
}

}  // namespace
