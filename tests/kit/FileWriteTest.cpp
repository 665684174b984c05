// The kit's replacement of a file as the player may have set it up: a link
// (the file it leads to is written and the link stays), a read-only file (left
// as it is), something that is no plain file at the end of a link (left
// alone), and a file that already holds the text (not written again).
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

#include "kit/Kit.h"
#include "support/HeadlessKit.h"

namespace fs = std::filesystem;

namespace {

// Every name under the scratch folder (links as links).
std::set<std::string> namesUnder(const std::string& folder) {
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        names.insert(entry.path().lexically_relative(folder).string());
    }
    return names;
}

// A write through links: the settings file is a link (or a chain of them)
// into a folder of the player's; the file at the end is replaced, through
// a temporary file beside it, and every link stays as it was.
TEST(FileWrite, ALinkStaysAndTheFileItLeadsToIsReplaced) {
    struct Case {
        const char* what;
        const char* link;       // the link at "setting.ini"
        const char* chainLink;  // a second link at "mine/chain.ini", or nullptr
        bool targetExists;
    } cases[] = {
        {"a relative link into another folder", "mine/real.ini", nullptr, true},
        {"a chain of two links", "mine/chain.ini", "real.ini", true},
        {"a link to a file not made yet", "mine/real.ini", nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::HeadlessKit fixture(false);
        fs::create_directory("mine");
        if (c.targetExists) {
            ASSERT_TRUE(test::writeFile("mine/real.ini", "old"));
            fs::permissions("mine/real.ini",
                            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
        }
        fs::create_symlink(c.link, "setting.ini");
        if (c.chainLink != nullptr) {
            fs::create_symlink(c.chainLink, "mine/chain.ini");
        }
        const std::set<std::string> names = namesUnder(".");

        std::string why;
        ASSERT_TRUE(kit::writeFileAtomically("./setting.ini", "new", &why)) << why;
        EXPECT_EQ(test::readFile("mine/real.ini"), "new");
        EXPECT_TRUE(fs::is_symlink("setting.ini"));
        EXPECT_EQ(fs::read_symlink("setting.ini"), c.link);
        std::set<std::string> expected = names;
        expected.insert("mine/real.ini");
        EXPECT_EQ(namesUnder("."), expected) << "no temporary file left, no link replaced";
        if (c.targetExists) {
            EXPECT_EQ(fs::status("mine/real.ini").permissions(),
                      fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read)
                << "the file keeps its permissions";
        }
    }
}

// What the player made read-only, and what is no plain file at the end of
// a link, is left as it is; why says so. Root may write any file, so a mode
// that gives no one write permission is what says read-only for it.
TEST(FileWrite, AReadOnlyFileOrSomethingElseAtTheEndOfALinkIsLeftAsItIs) {
    struct Case {
        const char* what;
        fs::perms mode;     // of the file "mine/real.ini"
        const char* about;  // what why says
    } cases[] = {
        {"mode 0444", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read,
         "mine/real.ini is read-only"},
        {"mode 0400", fs::perms::owner_read, "mine/real.ini is read-only"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (bool throughLink : {false, true}) {
            SCOPED_TRACE(throughLink ? "through a link" : "the file itself");
            test::HeadlessKit fixture(false);
            fs::create_directory("mine");
            ASSERT_TRUE(test::writeFile("mine/real.ini", "old"));
            fs::permissions("mine/real.ini", c.mode);
            const std::string path = throughLink ? "setting.ini" : "mine/real.ini";
            if (throughLink) {
                fs::create_symlink("mine/real.ini", path);
            }
            const std::set<std::string> names = namesUnder(".");
            std::string why;
            EXPECT_FALSE(kit::writeFileAtomically(path, "new", &why));
            EXPECT_EQ(why, c.about);
            EXPECT_EQ(namesUnder("."), names);
            EXPECT_EQ(fs::status("mine/real.ini").permissions(), c.mode);
            fs::permissions("mine/real.ini", fs::perms::owner_read, fs::perm_options::add);
            EXPECT_EQ(test::readFile("mine/real.ini"), "old");
        }
    }
}

// A mode that lets the group write but not the owner: only the system's
// own check for this user tells that the file may not be written.
TEST(FileWrite, AFileWithoutWritePermissionForThisUserOnlyIsLeftAsItIs) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root may write a file whose mode gives its group write permission";
    }
    test::HeadlessKit fixture(false);
    ASSERT_TRUE(test::writeFile("setting.ini", "old"));
    fs::permissions("setting.ini", fs::perms::owner_read | fs::perms::group_read | fs::perms::group_write);
    std::string why;
    EXPECT_FALSE(kit::writeFileAtomically("setting.ini", "new", &why));
    EXPECT_EQ(why, "setting.ini is read-only: Permission denied");
    fs::permissions("setting.ini", fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(test::readFile("setting.ini"), "old");
}

TEST(FileWrite, SomethingThatIsNoPlainFileOrALoopOfLinksIsNotWritten) {
    test::HeadlessKit fixture(false);
    fs::create_symlink("/dev/null", "device.ini");
    ASSERT_EQ(::mkfifo("fifo", 0644), 0);
    fs::create_symlink("fifo", "pipe.ini");
    fs::create_symlink("loop-b.ini", "loop-a.ini");
    fs::create_symlink("loop-a.ini", "loop-b.ini");
    const std::set<std::string> names = namesUnder(".");
    struct Case {
        const char* path;
        const char* why;
    } cases[] = {
        {"device.ini", "/dev/null is not a plain file"},
        {"pipe.ini", "fifo is not a plain file"},
        {"loop-a.ini", "cannot follow the link loop-a.ini: Too many levels of symbolic links"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::string why;
        EXPECT_FALSE(kit::writeFileAtomically(c.path, "new", &why));
        EXPECT_EQ(why, c.why);
    }
    EXPECT_EQ(namesUnder("."), names);
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

// A file that already holds the text is neither written nor flushed: the
// same file (its inode) stays, and only what a killed write left beside it
// goes. A file that differs, or is missing, is written.
TEST(FileWrite, AFileThatAlreadyHoldsTheTextIsNotWrittenAgain) {
    test::HeadlessKit fixture(false);
    fs::create_directory("mine");
    ASSERT_TRUE(test::writeFile("mine/real.dat", "same"));
    fs::create_symlink("mine/real.dat", "linked.dat");
    ASSERT_TRUE(test::writeFile("mine/real.dat.tmp", "sa"));
    struct stat before {};
    ASSERT_EQ(::stat("mine/real.dat", &before), 0);
    EXPECT_TRUE(kit::writeFileIfChanged("linked.dat", "same"));
    struct stat after {};
    ASSERT_EQ(::stat("mine/real.dat", &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_FALSE(fs::exists("mine/real.dat.tmp"));

    for (const char* text : {"sam", "same!", ""}) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(kit::writeFileIfChanged("linked.dat", text));
        EXPECT_EQ(test::readFile("mine/real.dat"), text);
    }
    EXPECT_TRUE(kit::writeFileIfChanged("missing.dat", ""));
    EXPECT_TRUE(fs::is_regular_file("missing.dat"));
    EXPECT_TRUE(fs::is_symlink("linked.dat"));
}

}  // namespace
