// The kit's replacement of a file as the player may have set it up: a link
// (the file it leads to is written and the link stays), a read-only file (left
// as it is), something that is no plain file at the end of a link (left
// alone), a folder on a read-only mount (named as such), and the permissions
// of a new file (the umask's) and of an existing one (its own).
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "kit/Kit.h"
#include "kit/files/FileWrite.h"
#include "support/ChildProcess.h"
#include "support/HeadlessKit.h"

namespace fs = std::filesystem;

namespace {

constexpr uid_t kNobody = 65534;

// Every name under the scratch folder (links as links).
std::set<std::string> namesUnder(const std::string& folder) {
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        names.insert(entry.path().lexically_relative(folder).string());
    }
    return names;
}

constexpr fs::perms kOwnerReadWriteGroupRead =
    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
constexpr fs::perms kReadForAll = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;

// A mode as ls and chmod show it: "0644".
std::string octal(mode_t mode) {
    char text[8];
    std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(mode));
    return text;
}

// What stands at the path of a save: the player's file "mine/real.ini" (a
// plain file, a FIFO or nothing), the links that lead to it, and what the
// save does. A link, or a chain of them, is followed and the file at its end
// replaced through a temporary file beside it, every link staying as it
// was. A file whose mode gives no one write permission (which root would
// write all the same), and anything that is no plain file, is left as it
// is, with or without a link on the way, and why says so.
enum class Mine { Nothing, PlainFile, Fifo };

struct PathCase {
    const char* what;
    Mine mine;
    fs::perms mode;                                          // of the plain file
    std::vector<std::pair<const char*, const char*>> links;  // at, leading to
    const char* path;                                        // what the save is given
    const char* why;                                         // nullptr: the save succeeds
};

const PathCase kPathCases[] = {
    {"a relative link into another folder",
     Mine::PlainFile,
     kOwnerReadWriteGroupRead,
     {{"setting.ini", "mine/real.ini"}},
     "setting.ini",
     nullptr},
    {"a chain of two links",
     Mine::PlainFile,
     kOwnerReadWriteGroupRead,
     {{"setting.ini", "mine/chain.ini"}, {"mine/chain.ini", "real.ini"}},
     "setting.ini",
     nullptr},
    {"a link to a file not made yet",
     Mine::Nothing,
     {},
     {{"setting.ini", "mine/real.ini"}},
     "setting.ini",
     nullptr},
    {"mode 0444", Mine::PlainFile, kReadForAll, {}, "mine/real.ini", "mine/real.ini is read-only"},
    {"mode 0400", Mine::PlainFile, fs::perms::owner_read, {}, "mine/real.ini", "mine/real.ini is read-only"},
    {"a link to a file of mode 0444",
     Mine::PlainFile,
     kReadForAll,
     {{"setting.ini", "mine/real.ini"}},
     "setting.ini",
     "mine/real.ini is read-only"},
    {"a link to a file of mode 0400",
     Mine::PlainFile,
     fs::perms::owner_read,
     {{"setting.ini", "mine/real.ini"}},
     "setting.ini",
     "mine/real.ini is read-only"},
    {"a link to a FIFO",
     Mine::Fifo,
     {},
     {{"pipe.ini", "mine/real.ini"}},
     "pipe.ini",
     "mine/real.ini is not a plain file"},
    {"a link to a device",
     Mine::Nothing,
     {},
     {{"device.ini", "/dev/null"}},
     "device.ini",
     "/dev/null is not a plain file"},
    {"a loop of links",
     Mine::Nothing,
     {},
     {{"loop-a.ini", "loop-b.ini"}, {"loop-b.ini", "loop-a.ini"}},
     "loop-a.ini",
     "cannot follow the link loop-a.ini: Too many levels of symbolic links"},
};

TEST(FileWrite, WhatStandsAtThePathDecidesWhatIsWritten) {
    for (const PathCase& c : kPathCases) {
        SCOPED_TRACE(c.what);
        test::HeadlessKit fixture(false);
        fs::create_directory("mine");
        if (c.mine == Mine::PlainFile) {
            ASSERT_TRUE(test::writeFile("mine/real.ini", "old"));
            fs::permissions("mine/real.ini", c.mode);
        } else if (c.mine == Mine::Fifo) {
            ASSERT_EQ(::mkfifo("mine/real.ini", 0644), 0);
        }
        for (const auto& [at, to] : c.links) {
            fs::create_symlink(to, at);
        }
        const std::set<std::string> names = namesUnder(".");

        std::string why;
        EXPECT_EQ(kit::writeFileAtomically(c.path, "new", &why), c.why == nullptr);
        EXPECT_EQ(why, c.why == nullptr ? "" : c.why);
        std::set<std::string> expected = names;
        if (c.why == nullptr) {
            expected.insert("mine/real.ini");
        }
        EXPECT_EQ(namesUnder("."), expected) << "no temporary file left, no link replaced";
        for (const auto& [at, to] : c.links) {
            EXPECT_TRUE(fs::is_symlink(at)) << at;
            EXPECT_EQ(fs::read_symlink(at), to) << at;
        }
        if (c.mine == Mine::PlainFile) {
            EXPECT_EQ(fs::status("mine/real.ini").permissions(), c.mode) << "the file keeps its permissions";
            fs::permissions("mine/real.ini", fs::perms::owner_read, fs::perm_options::add);
        }
        if (c.mine == Mine::Fifo) {
            EXPECT_TRUE(fs::is_fifo("mine/real.ini"));
        } else if (c.mine == Mine::PlainFile || c.why == nullptr) {
            EXPECT_EQ(test::readFile("mine/real.ini"), c.why == nullptr ? "new" : "old");
        }
    }
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

// A mode that lets the group write but not the owner: only the system's
// own check for this user tells that the file may not be written. Root may
// write it all the same, so the test runs as another user, in a folder that
// user owns.
TEST(FileWrite, AFileWithoutWritePermissionForThisUserOnlyIsLeftAsItIs) {
    test::HeadlessKit fixture(false);
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(".", kNobody, kNobody), 0);
    }
    test::ChildOutcome out = test::runChild([] {
        if (::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setresgid(kNobody, kNobody, kNobody) != 0 ||
             ::setresuid(kNobody, kNobody, kNobody) != 0)) {
            return test::kChildSkipped;
        }
        if (!test::writeFile("setting.ini", "old")) {
            test::childFault("cannot make setting.ini");
        }
        std::error_code error;
        fs::permissions("setting.ini", fs::perms::owner_read | fs::perms::group_read | fs::perms::group_write,
                        error);
        if (error) {
            test::childFault("cannot set the mode of setting.ini");
        }
        std::string why;
        if (kit::writeFileAtomically("setting.ini", "new", &why)) {
            test::childFault("the file was written");
        }
        std::printf("why: %s\n", why.c_str());
        return test::childFaults() == 0 ? 0 : 1;
    });
    if (out.code == test::kChildSkipped) {
        GTEST_SKIP() << "cannot become another user here";
    }
    EXPECT_EQ(out.code, 0) << out.output;
    EXPECT_EQ(out.output, "why: setting.ini is read-only: Permission denied\n");
    EXPECT_EQ(namesUnder("."), std::set<std::string>{"setting.ini"});
    fs::permissions("setting.ini", fs::perms::owner_read, fs::perm_options::add);
    EXPECT_EQ(test::readFile("setting.ini"), "old");
}

// On a read-only mount every step of a write fails alike, beginning with the
// removal of a temporary file that was never there: why names the folder
// and the file system, not that step. Through a link from a folder that
// takes writes, the folder named is the one the link leads into. The mount
// is a bind mount of the scratch folder's own, in a child with a mount
// namespace of its own (root only).
TEST(FileWrite, AFolderOnAReadOnlyMountIsNamedAsSuch) {
    test::HeadlessKit fixture(false);
    fs::create_directory("mine");
    ASSERT_TRUE(test::writeFile("mine/real.ini", "old"));
    fs::create_symlink("mine/real.ini", "linked.ini");
    fs::create_symlink("mine/new.ini", "linked-new.ini");
    const std::string mine = fs::canonical("mine").string();
    test::ChildOutcome out = test::runChild([&mine] {
        if (!test::enterPrivateMountNamespace() ||
            ::mount(mine.c_str(), mine.c_str(), nullptr, MS_BIND | MS_REC, nullptr) != 0 ||
            ::mount(nullptr, mine.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0) {
            return test::kChildSkipped;
        }
        for (const char* path : {"mine/real.ini", "mine/new.ini", "linked.ini", "linked-new.ini"}) {
            std::string why;
            if (kit::writeFileAtomically(path, "new", &why)) {
                test::childFault(std::string(path) + " was written");
            }
            std::printf("%s: %s\n", path, why.c_str());
        }
        // The working folder itself, which "." would not name.
        if (::chdir(mine.c_str()) != 0) {
            test::childFault("cannot enter the mount");
        }
        std::string why;
        kit::writeFileAtomically("real.ini", "new", &why);
        std::printf("real.ini: %s\n", why.c_str());
        return test::childFaults() == 0 ? 0 : 1;
    });
    if (out.code == test::kChildSkipped) {
        GTEST_SKIP() << "a read-only bind mount cannot be made here (needs root)";
    }
    EXPECT_EQ(out.code, 0) << out.output;
    EXPECT_EQ(out.output,
              "mine/real.ini: the folder mine is on a read-only file system\n"
              "mine/new.ini: the folder mine is on a read-only file system\n"
              "linked.ini: the folder mine is on a read-only file system\n"
              "linked-new.ini: the folder mine is on a read-only file system\n"
              "real.ini: the folder " +
                  mine + " is on a read-only file system\n");
    EXPECT_EQ(test::readFile("mine/real.ini"), "old");
    EXPECT_EQ(namesUnder("mine"), std::set<std::string>{"real.ini"});
}

// A new file gets read and write for all less the umask, as any program's
// new file does; a file that stands there keeps its own mode whatever the
// umask, also at the end of a link.
TEST(FileWrite, ANewFileFollowsTheUmaskAndAnExistingOneKeepsItsMode) {
    struct Case {
        const char* what;
        mode_t umask;
        bool fileExists;
        mode_t modeBefore;
        mode_t modeAfter;
    } cases[] = {
        {"a new file, umask 077", 077, false, 0, 0600},
        {"a new file, umask 022", 022, false, 0, 0644},
        {"a new file, umask 002", 002, false, 0, 0664},
        {"a file of mode 0664, umask 077", 077, true, 0664, 0664},
        {"a file of mode 0600, umask 022", 022, true, 0600, 0600},
    };
    for (const Case& c : cases) {
        for (bool throughLink : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (throughLink ? ", through a link" : ""));
            test::HeadlessKit fixture(false);
            fs::create_directory("mine");
            if (c.fileExists) {
                ASSERT_TRUE(test::writeFile("mine/real.ini", "old"));
                ASSERT_EQ(::chmod("mine/real.ini", c.modeBefore), 0);
            }
            if (throughLink) {
                fs::create_symlink("mine/real.ini", "setting.ini");
            }
            const mode_t saved = ::umask(c.umask);
            std::string why;
            const bool written =
                kit::writeFileAtomically(throughLink ? "setting.ini" : "mine/real.ini", "new", &why);
            ::umask(saved);
            ASSERT_TRUE(written) << why;
            struct stat info {};
            ASSERT_EQ(::stat("mine/real.ini", &info), 0);
            EXPECT_EQ(octal(info.st_mode & 07777), octal(c.modeAfter));
            EXPECT_EQ(test::readFile("mine/real.ini"), "new");
        }
    }
}

}  // namespace
