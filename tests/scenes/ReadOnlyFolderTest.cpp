// The game in a folder it cannot write: another user's folder (the test
// gives up root in a child process), a folder of its own without write
// permission (as a user who is not root: root gives up root for it too) and
// a read-only mount (a bind mount of the child's own; needs root). The game
// starts and plays; it says once that rankings and settings cannot be saved
// here; each save then fails, says so and keeps the old file; and a second
// copy in the same folder is still refused, with or without a lock file
// left there from an earlier run.
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "kit/Kit.h"
#include "kit/files/InstanceLock.h"
#include "scenes/Option.h"
#include "scenes/ScoreTable.h"
#include "shell/Application.h"
#include "shell/Mode.h"
#include "support/ChildProcess.h"
#include "support/HeadlessKit.h"
#include "support/headless/Headless.h"

namespace fs = std::filesystem;

namespace {

constexpr uid_t kNobody = 65534;

enum class Refusal { OtherUser, NoWritePermission, ReadOnlyMount };

struct FolderCase {
    const char* name;  // the case's name in the test list
    const char* what;
    Refusal refusal;
    bool lockFileLeft;  // a lumbara.lock from an earlier run stands there
};

// Gives up root for the unprivileged user; false when this process cannot.
bool becomeNobody() {
    return ::geteuid() == 0 && ::setgroups(0, nullptr) == 0 && ::setresgid(kNobody, kNobody, kNobody) == 0 &&
           ::setresuid(kNobody, kNobody, kNobody) == 0;
}

// In the child: makes the working folder one this process cannot write.
// false when this machine does not allow that way.
bool refuseWrites(Refusal refusal) {
    std::string here = fs::current_path().string();
    switch (refusal) {
        case Refusal::OtherUser:
            return becomeNobody();
        case Refusal::NoWritePermission:
            // Root writes anywhere, so root plays the part as the user the
            // test gave the folder to.
            return (::geteuid() != 0 || becomeNobody()) && ::chmod(".", 0555) == 0 &&
                   ::chmod("Data", 0555) == 0;
        case Refusal::ReadOnlyMount:
            return test::enterPrivateMountNamespace() &&
                   ::mount(here.c_str(), here.c_str(), nullptr, MS_BIND | MS_REC, nullptr) == 0 &&
                   ::mount(nullptr, here.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0 &&
                   ::chdir(here.c_str()) == 0;
    }
    return false;
}

// The game's one scene here: in its first frame it plays the part of a
// second copy and saves a result and a window size, then quits.
class SavingScene : public Mode {
public:
    void update() override {
        counter += 1;
        if (counter != 1) {
            return;
        }
        kit::InstanceLock second;
        if (second.acquire("lumbara.lock") != kit::InstanceLock::Outcome::HeldElsewhere) {
            test::childFault("a second copy would not be refused");
        }
        ScoreTable table;
        table.insert(0, 1, 77777, 5, 6, "NEW");
        if (table.entries[1][0].score != 77777) {
            test::childFault("the new result is not kept for the rest of the run");
        }
        Option option;
        option.windowSize = 2;
        option.save();
        kit::headless::requestQuit();
    }
};

std::unique_ptr<Mode> makeSavingScene(int) { return std::make_unique<SavingScene>(); }

int playInRefusingFolder(const FolderCase& c) {
    if (!refuseWrites(c.refusal)) {
        return test::kChildSkipped;
    }
    kit::headless::useInstanceLock(true);
    int code = runGame(makeSavingScene);
    if (code != 0) {
        test::childFault("the game ended with code " + std::to_string(code));
    }
    return test::childFaults() == 0 ? 0 : 1;
}

// Every file under the folder with its bytes.
std::set<std::string> snapshot() {
    std::set<std::string> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(".")) {
        files.insert(entry.path().string() + "=" + test::readFile(entry.path().string()));
    }
    return files;
}

const FolderCase kFolderCases[] = {
    {"AnotherUsersFolder", "another user's folder", Refusal::OtherUser, false},
    {"AnotherUsersFolderWithALockFileLeft", "another user's folder with a lock file left", Refusal::OtherUser,
     true},
    {"AFolderWithoutWritePermission", "a folder without write permission", Refusal::NoWritePermission, false},
    {"AReadOnlyMount", "a read-only mount", Refusal::ReadOnlyMount, false},
    {"AReadOnlyMountWithALockFileLeft", "a read-only mount with a lock file left", Refusal::ReadOnlyMount,
     true},
};

void PrintTo(const FolderCase& c, std::ostream* out) { *out << c.what; }

class ReadOnlyFolder : public testing::TestWithParam<FolderCase> {};

TEST_P(ReadOnlyFolder, TheGamePlaysSaysOnceItCannotSaveKeepsTheFilesAndRefusesASecondCopy) {
    const FolderCase& c = GetParam();
    test::HeadlessKit folder(false);
    fs::create_directory("Data");
    for (int difficulty = 0; difficulty < kDifficulties; ++difficulty) {
        ASSERT_TRUE(test::writeFile(rankingFilePath(difficulty), "100 1 1 OLD\n"));
    }
    ASSERT_TRUE(test::writeFile("setting.ini", "[Window]\nFullScreen=0\nZoom=1\n"));
    if (c.lockFileLeft) {
        ASSERT_TRUE(test::writeFile("lumbara.lock", ""));
    }
    // Readable by everyone, as an installed copy is.
    fs::permissions(".", fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                             fs::perms::others_read | fs::perms::others_exec);
    if (c.refusal == Refusal::NoWritePermission && ::geteuid() == 0) {
        // The folder of the user the child becomes: its own, so it may take
        // the write permission away itself.
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(".")) {
            ASSERT_EQ(::lchown(entry.path().c_str(), kNobody, kNobody), 0) << entry.path();
        }
        ASSERT_EQ(::chown(".", kNobody, kNobody), 0);
    }
    std::set<std::string> before = snapshot();

    test::ChildOutcome out = test::runChild([&c] { return playInRefusingFolder(c); });
    if (out.code == test::kChildSkipped) {
        GTEST_SKIP() << c.what << ": not possible for this user here";
    }
    fs::permissions(".", fs::perms::owner_all, fs::perm_options::add);
    fs::permissions("Data", fs::perms::owner_all, fs::perm_options::add);
    EXPECT_EQ(out.code, 0) << out.output;
    EXPECT_EQ(test::linesWith(out.output, "rankings and settings cannot be saved in this folder ("), 1)
        << out.output;
    EXPECT_EQ(test::linesWith(out.output, "could not be written ("), 2) << "one line for each save:\n"
                                                                        << out.output;
    EXPECT_EQ(test::linesWith(out.output, "it keeps the rankings stored before"), 1) << out.output;
    if (c.refusal == Refusal::ReadOnlyMount) {
        // Nothing names a temporary file, which never came to be.
        EXPECT_EQ(test::linesWith(out.output, ".tmp"), 0) << out.output;
        // The working folder by its full name, "." telling the player nothing.
        const std::string here = fs::current_path().string();
        EXPECT_EQ(test::linesWith(out.output,
                                  "ranking file ./Data/normalscore.dat could not be written (the "
                                  "folder ./Data is on a read-only file system)"),
                  1)
            << out.output;
        EXPECT_EQ(
            test::linesWith(out.output, "settings file ./setting.ini could not be written (the folder " +
                                            here + " is on a read-only file system)"),
            1)
            << out.output;
    }
    EXPECT_EQ(test::linesWith(out.output, "the window size stays as it was"), 1) << out.output;
    EXPECT_EQ(test::linesWith(out.output, "already running"), 0) << out.output;
    EXPECT_EQ(test::unmarkedLines(out.output), std::vector<std::string>{}) << "every report in one form";
    EXPECT_EQ(snapshot(), before) << "the folder is as it was";
}

std::string caseName(const testing::TestParamInfo<FolderCase>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Folders, ReadOnlyFolder, testing::ValuesIn(kFolderCases), caseName);

}  // namespace
