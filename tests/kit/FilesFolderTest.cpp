// Where a program finds its files: its working folder when that holds them,
// else the folder of its executable; failing both, the one holding some of
// them, the executable's first; else nowhere; shown with small folders
// made in a scratch folder, and with the test program's own folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "kit/Kit.h"
#include "kit/files/FileWrite.h"
#include "kit/files/FilesFolder.h"
#include "support/HeadlessKit.h"

namespace fs = std::filesystem;

namespace {

using Where = kit::FilesFolder::Where;

const char* const kMarks[] = {"./Data", "./image"};

// A folder under the scratch folder with the given entries: a name ending in
// '/' is made a folder, "name>target" a link to target, any other a file.
std::string makeFolder(const std::string& name, const std::vector<std::string>& entries) {
    const std::string folder = fs::absolute(name).string();
    fs::create_directories(folder);
    for (const std::string& entry : entries) {
        const std::string path = folder + "/" + entry;
        if (entry.back() == '/') {
            fs::create_directories(path);
        } else if (std::size_t arrow = entry.find('>'); arrow != std::string::npos) {
            fs::create_directory_symlink(entry.substr(arrow + 1), folder + "/" + entry.substr(0, arrow));
        } else {
            EXPECT_TRUE(test::writeFile(path, "x"));
        }
    }
    return folder;
}

TEST(FilesFolder, WholeSetsFirstThenSomeMarksThenNowhere) {
    test::HeadlessKit scratch(false);
    const std::string install = makeFolder("install", {"Data/", "image/", "setting.ini"});
    // One that lost its files still has its folders.
    const std::string damaged = makeFolder("damaged", {"Data/", "image/"});
    const std::string empty = makeFolder("empty", {});
    // A home folder with a "Data" of its own, or the marks as plain files.
    const std::string partial = makeFolder("partial", {"Data/", "Image/"});
    const std::string plainFiles = makeFolder("files", {"Data", "image"});
    const std::string damagedMore = makeFolder("damaged-more", {"image/"});
    const std::string linked =
        makeFolder("linked", {"Data>" + install + "/Data", "image>" + install + "/image"});
    struct Case {
        const char* what;
        std::string working;
        std::string program;
        Where where;
    };
    const Case cases[] = {
        {"started in its own folder", install, install, Where::Working},
        {"started in a copy of its folder", damaged, install, Where::Working},
        {"started from an empty folder", empty, install, Where::Program},
        {"a damaged install started from elsewhere", empty, damaged, Where::Program},
        {"one mark of two, and a name in the wrong case", partial, install, Where::Program},
        {"marks that are plain files", plainFiles, install, Where::Program},
        {"marks that are links to folders", linked, empty, Where::Working},
        {"the working folder unknown", "", install, Where::Program},
        {"an install that lost a folder, started in it", partial, partial, Where::Working},
        {"an install that lost a folder, started from elsewhere", empty, partial, Where::Program},
        {"some marks on both sides: the program's", partial, damagedMore, Where::Program},
        {"some marks in the working folder alone", partial, empty, Where::Working},
        {"neither holds any", empty, plainFiles, Where::Nowhere},
        {"the program's folder unknown", plainFiles, "", Where::Nowhere},
        {"both unknown", "", "", Where::Nowhere},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kit::FilesFolder folder = kit::chooseFilesFolder(c.working, c.program, kMarks, 2);
        EXPECT_EQ(folder.where, c.where);
        EXPECT_EQ(folder.working, c.working);
        EXPECT_EQ(folder.program, c.program);
        const std::string& chosen = c.where == Where::Working   ? c.working
                                    : c.where == Where::Program ? c.program
                                                                : std::string();
        EXPECT_EQ(folder.chosen(), chosen);
    }
}

// The test program's own folder, as the system tells it, without SDL
// started and without a trailing '/'.
TEST(FilesFolder, TheProgramsFolderIsTheExecutablesFolder) {
    EXPECT_EQ(kit::programFolder(), fs::read_symlink("/proc/self/exe").parent_path().string());
}

// The program's folder holds the files (a mark made in it for the test):
// it becomes the working folder, and nothing is made where the program was
// started. When it lacks them the working folder stays as it is.
TEST(FilesFolder, TheProgramsFolderIsEnteredOnlyWhenItHoldsTheFiles) {
    test::HeadlessKit scratch(false);
    if (!kit::folderWritable(kit::programFolder().c_str())) {
        GTEST_SKIP() << "no mark can be made in " << kit::programFolder();
    }
    std::string pattern = kit::programFolder() + "/files-folder-mark-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr) << "cannot make a mark in " << kit::programFolder();
    const std::string markName = "./" + fs::path(pattern).filename().string();
    struct Case {
        const char* mark;
        Where where;
        std::string workingAfter;
    };
    for (const Case& c : {Case{"./no-such-folder", Where::Nowhere, scratch.folder()},
                          Case{markName.c_str(), Where::Program, kit::programFolder()}}) {
        SCOPED_TRACE(c.mark);
        std::error_code error;
        fs::current_path(scratch.folder(), error);
        std::string why = "untouched";
        kit::FilesFolder folder = kit::enterFilesFolder(&c.mark, 1, &why);
        EXPECT_EQ(folder.where, c.where);
        EXPECT_EQ(folder.working, scratch.folder());
        EXPECT_EQ(folder.program, kit::programFolder());
        EXPECT_EQ(why, "untouched");
        EXPECT_EQ(fs::current_path(error).string(), c.workingAfter);
        EXPECT_TRUE(fs::is_empty(scratch.folder(), error));
    }
    std::error_code error;
    fs::remove(pattern, error);
}

}  // namespace
