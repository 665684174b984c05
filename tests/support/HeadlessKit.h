// Test fixture for anything that needs the kit: a fresh scratch folder as
// the working directory, the headless backend, and the kit ended afterwards.
//
//   test::HeadlessKit kit;                    // scratch folder, kit started
//   test::HeadlessKit kit(false);             // not started (an Application starts it)
//   test::HeadlessKit kit(true, test::GameFiles::Link);  // with the game's files
//
// The scratch folder is removed at the end and the old working directory
// restored. The game's files come in two kinds. The files it only reads
// (images, sounds, game-data tables) come from the runtime folder:
// GameFiles::Link symlinks each into real folders of the scratch folder,
// GameFiles::Copy copies them. The files it writes (the rankings and
// setting.ini) are always copies of a fresh install's, which the build keeps
// apart (LUMBARA_PLAYER_FILES_DIR): never the runtime folder's own, which
// play changes and a save would write through a link to. Nothing else of
// the runtime folder comes along (no lumbara.lock, no Log.txt). Both need
// the runtime folder to hold the game's files (gameFilesPresent()).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace test {

enum class GameFiles { None, Copy, Link };

class HeadlessKit {
public:
    explicit HeadlessKit(bool startKit = true, GameFiles files = GameFiles::None);
    ~HeadlessKit();
    HeadlessKit(const HeadlessKit&) = delete;
    HeadlessKit& operator=(const HeadlessKit&) = delete;

    // Starts the kit (headless) if it is not started; fails the test if it
    // cannot start.
    void start();
    // The scratch folder (absolute), and a path inside it.
    const std::string& folder() const { return folder_; }
    std::string path(const std::string& relative) const { return folder_ + "/" + relative; }

private:
    std::string folder_;
    std::string oldDirectory_;
};

// Whether the runtime folder holds the game's images (the asset generator
// has run).
bool gameFilesPresent();

// The files the game only reads, as the manifest names them relative to the
// game folder ("image/font.bmp"): every image, sound and game-data table.
std::set<std::string> readOnlyGameFiles();
// Into Data/ of the working folder: copies of the runtime folder's
// game-data tables and of a fresh install's four ranking files.
void copyGameData();
// Into the working folder: a copy of a fresh install's setting.ini.
void copyFreshSettings();

// A parameterised test over the game's own files: skipped while the runtime
// folder has none.
template <typename Param>
class WithGameFiles : public testing::TestWithParam<Param> {
protected:
    void SetUp() override {
        if (!gameFilesPresent()) {
            GTEST_SKIP() << "the runtime folder has no game files";
        }
    }
};

// A BMP file's bytes: pixels are 0x00RRGGBB row by row from the top. bits:
// 8 (paletted; at most 256 distinct colours), 24 or 32. topDown: rows stored
// top first (negative height) instead of bottom first.
std::vector<std::uint8_t> encodeBmp(int width, int height, const std::vector<std::uint32_t>& pixels,
                                    int bits = 24, bool topDown = false);
// Writes encodeBmp's bytes to path (creating missing folders); false on failure.
bool writeBmp(const std::string& path, int width, int height, const std::vector<std::uint32_t>& pixels,
              int bits = 24, bool topDown = false);
// Writes any bytes or text to path (creating missing folders); a link
// there is replaced, never written through.
bool writeFile(const std::string& path, const std::string& bytes);
// A file's whole content ("" when missing).
std::string readFile(const std::string& path);
// The lines of text, without their line ends (a last line may lack one).
std::vector<std::string> lines(const std::string& text);
// How many lines of text contain part.
int linesWith(const std::string& text, const std::string& part);
// The lines of text (what the program wrote on standard error) that do not
// begin with "lumbara: ", the mark of each of its reports.
std::vector<std::string> unmarkedLines(const std::string& text);

}  // namespace test
