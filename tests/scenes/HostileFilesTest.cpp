// What a hostile machine puts in the place of the game's files: a FIFO with
// no writer, /dev/zero, a folder, a file of 4 GiB, and the Data or image
// folder replaced by a plain file. The game must start and run without
// hanging or reading without end, name each file it cannot use once, and go
// on with safe values. Each case runs the game's start in a child process,
// which a hang would keep from ending: an alarm ends such a child and the
// case fails.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "board/GameData.h"
#include "kit/Kit.h"
#include "kit/files/Profile.h"
#include "scenes/ScoreTable.h"
#include "shell/Application.h"
#include "shell/ImageId.h"
#include "shell/Manifest.h"
#include "shell/Sound.h"
#include "support/BuiltinTables.h"
#include "support/ChildProcess.h"
#include "support/HeadlessKit.h"
#include "support/headless/Headless.h"

namespace fs = std::filesystem;

namespace {

// Long enough for any machine to start the headless game many times over.
constexpr unsigned kHangSeconds = 20;

enum class Stand { Fifo, DevZero, Folder, Huge, FolderIsFile };

struct HostileCase {
    const char* path;  // the file (or, for FolderIsFile, the folder) replaced
    Stand stand;
    const char* named;  // what the one message names; nullptr: no message
};

const char* standName(Stand s) {
    static const char* const kNames[] = {"fifo", "dev_zero", "folder", "huge", "a_plain_file"};
    return kNames[static_cast<int>(s)];
}

std::vector<HostileCase> everyCase() {
    struct File {
        const char* path;
        const char* named;
    };
    // A settings file that cannot be read reads as missing, without a
    // message (as every damaged settings file does); a lock that cannot be
    // a file is taken on whatever stands there. The log is written to
    // /dev/zero as to /dev/null, and over a huge log as over any other.
    const File files[] = {
        {"Data/rotation.dat", "/rotation.dat"},
        {"Data/easyscore.dat", "/easyscore.dat"},
        {"image/font.bmp", "/font.bmp"},
        {"se/cursor.wav", "/cursor.wav"},
        {"setting.ini", nullptr},
        {"Log.txt", "Log.txt"},
        {"lumbara.lock", nullptr},
    };
    std::vector<HostileCase> cases;
    for (const File& f : files) {
        for (Stand s : {Stand::Fifo, Stand::DevZero, Stand::Folder, Stand::Huge}) {
            bool logWritten = (s == Stand::DevZero || s == Stand::Huge) && std::string(f.path) == "Log.txt";
            cases.push_back({f.path, s, logWritten ? nullptr : f.named});
        }
    }
    cases.push_back({"Data", Stand::FolderIsFile, "/rotation.dat"});
    cases.push_back({"image", Stand::FolderIsFile, "/font.bmp"});
    return cases;
}

void PrintTo(const HostileCase& c, std::ostream* out) { *out << c.path << " as " << standName(c.stand); }

std::string caseName(const testing::TestParamInfo<HostileCase>& info) {
    std::string name = std::string(info.param.path) + "_" + standName(info.param.stand);
    std::replace_if(
        name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

void putInPlace(const HostileCase& c) {
    std::error_code ec;
    fs::remove_all(c.path, ec);
    switch (c.stand) {
        case Stand::Fifo:
            ASSERT_EQ(::mkfifo(c.path, 0644), 0) << c.path;
            break;
        case Stand::DevZero:
            fs::create_symlink("/dev/zero", c.path, ec);
            ASSERT_FALSE(ec) << c.path;
            break;
        case Stand::Folder:
            ASSERT_TRUE(fs::create_directory(c.path, ec)) << c.path;
            break;
        case Stand::Huge:
            // A hole: it costs no disk, and reads as zeros.
            ASSERT_TRUE(test::writeFile(c.path, ""));
            fs::resize_file(c.path, std::uintmax_t{4} << 30);
            break;
        case Stand::FolderIsFile:
            ASSERT_TRUE(test::writeFile(c.path, "not a folder\n")) << c.path;
            break;
    }
}

// The game's start as the program makes it (settings, the kit with its lock
// and log, the images, the sounds), a few frames, then the data files and
// rankings as the play scenes read them. Prints what is wrong; 0 when all
// is well.
int startTheGame(const HostileCase& c) {
    ::alarm(kHangSeconds);
    readWindowSettings();
    kit::headless::useInstanceLock(true);
    {
        Application app;
        if (!kit::isStarted()) {
            test::childFault("the kit did not start");
            return 1;
        }
        loadSounds();
        for (int frame = 0; frame < 5 && kit::processMessages() != -1; ++frame) {
            app.runFrame();
        }
        std::string path = c.path;
        if (path.rfind("image", 0) == 0 && app.images[img(ImageId::Font)] != -1) {
            test::childFault("the font image has a handle");
        }
        if (path.rfind("se/", 0) == 0 && seHandles[static_cast<int>(SeId::Cursor)] != -1) {
            test::childFault("the cursor sound has a handle");
        }
        if (path == "setting.ini" && (windowZoom != 0 || windowFullScreen)) {
            test::childFault("the window settings are not the defaults");
        }
    }
    kit::end();
    GameData data;
    if (!test::tablesAreBuiltin(data, kRotationFile)) {
        test::childFault("the rotation table is not the built-in one");
    }
    ScoreTable table;
    const ScoreEntry& top = table.entries[0][0];
    if (std::string(c.path).find("easyscore") != std::string::npos || std::string(c.path) == "Data") {
        if (top.score != 0 || std::string(top.name) != "---") {
            test::childFault("the unreadable ranking does not hold default entries");
        }
    }
    return test::childFaults() == 0 ? 0 : 1;
}

class HostileFile : public test::WithGameFiles<HostileCase> {};

TEST_P(HostileFile, TheGameStartsNamesItOnceAndGoesOnWithSafeValues) {
    const HostileCase& c = GetParam();
    test::HeadlessKit folder(false, test::GameFiles::Link);
    // The log is on, so that Log.txt is written.
    ASSERT_TRUE(test::writeFile("setting.ini", "[Window]\nZoom=1\n[Main]\nLog=1\n"));
    putInPlace(c);

    test::ChildOutcome out = test::runChild([&c] { return startTheGame(c); });
    ASSERT_NE(out.signal, SIGALRM) << "the start hung on " << c.path << "\n" << out.output;
    EXPECT_TRUE(out.exited) << "ended by signal " << out.signal << "\n" << out.output;
    EXPECT_EQ(out.code, 0) << out.output;
    if (c.named != nullptr) {
        EXPECT_EQ(test::linesWith(out.output, c.named), 1) << out.output;
    }
    EXPECT_EQ(test::linesWith(out.output, "lumbara: another copy"), 0) << out.output;
}

INSTANTIATE_TEST_SUITE_P(InPlaceOfAFile, HostileFile, testing::ValuesIn(everyCase()), caseName);

}  // namespace
