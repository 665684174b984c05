// Test fixture for anything that needs the kit: a fresh scratch folder as
// the working directory, the headless backend, and the kit ended afterwards.
//
//   test::HeadlessKit kit;                    // scratch folder, kit started
//   test::HeadlessKit kit(false);             // not started (an Application starts it)
//   test::HeadlessKit kit(true, test::GameFiles::Link);  // with the game's files
//
// The scratch folder is removed at the end and the old working directory
// restored. GameFiles::Link symlinks the runtime folder's files (in image/,
// Data/, se/, bgm/, and setting.ini) into real folders of the scratch folder:
// reads see the real files, and a rewrite (which renames a new file over the
// link) leaves the runtime folder untouched. GameFiles::Copy copies them instead. Both need
// the runtime folder to hold them (gameFilesPresent()).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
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
