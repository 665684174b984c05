/*
 * Builds a throwaway test environment: it makes a scratch folder from a mkdtemp pattern, moves the
 * working directory there, optionally fills it from the runtime folder and a fresh install's
 * player files, and selects the headless kit backend. The destructor ends the kit, goes back to
 * the old working directory and deletes the folder. Free functions list the files the game only
 * reads, copy game data and settings, encode BMP files byte by byte, write files without following
 * links, and split captured output into lines for counting or filtering.
 */
#include "support/HeadlessKit.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <system_error>

#include "kit/Kit.h"
#include "shell/Manifest.h"
#include "support/headless/Headless.h"

namespace fs = std::filesystem;

namespace test {

namespace {

// Writes the low byte first, as BMP stores its numbers: put16(0x1234) appends 0x34 then 0x12.
void put16(std::vector<std::uint8_t>& out, unsigned v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

// Two little-endian halves: put32(0x12345678) appends 78 56 34 12.
void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

// A file of the game folder (its manifest path) put at the same place under
// the working folder, with its folders made.
void takeFile(const fs::path& from, const char* gamePath, GameFiles how) {
    // Errors land in ec and are ignored, so a file that cannot be taken simply does not appear.
    std::error_code ec;
    const fs::path source = from / inGameFolder(gamePath);
    // The target is relative, so it lands in whatever the working directory is, which is the
    // scratch folder once the constructor has moved there.
    const fs::path target = inGameFolder(gamePath);
    fs::create_directories(target.parent_path(), ec);
    if (how == GameFiles::Link) {
        fs::create_symlink(source, target, ec);
    } else {
        fs::copy_file(source, target, fs::copy_options::overwrite_existing, ec);
    }
}

// The game-data tables, which the game reads and never writes.
std::vector<const char*> gameDataTables() {
    std::vector<const char*> tables = {kRotationFile, kPieceFile, kGradeFile};
    tables.insert(tables.end(), std::begin(kSpeedFiles), std::end(kSpeedFiles));
    return tables;
}

void copyFreshRankings() {
    for (const char* ranking : kRankingFiles) {
        takeFile(LUMBARA_PLAYER_FILES_DIR, ranking, GameFiles::Copy);
    }
}

}  // namespace

HeadlessKit::HeadlessKit(bool startKit, GameFiles files) {
    std::error_code ec;
    // Saved so the destructor can return to it.
    oldDirectory_ = fs::current_path(ec).string();
    std::string pattern = (fs::temp_directory_path(ec) / "lumbara-test-XXXXXX").string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    // mkdtemp replaces the XXXXXX in its writable copy of the pattern; on failure folder_ stays
    // empty and the working directory is left unchanged.
    if (::mkdtemp(name.data()) == nullptr) {
        ADD_FAILURE() << "cannot make a scratch folder";
        return;
    }
    folder_ = name.data();
    // The move must come before the files are taken, since takeFile writes relative to the working
    // directory.
    fs::current_path(folder_, ec);
    if (files != GameFiles::None) {
        for (const std::string& file : readOnlyGameFiles()) {
            takeFile(LUMBARA_GAME_DIR, file.c_str(), files);
        }
        copyFreshRankings();
        copyFreshSettings();
    }
    // The kit is ended before the headless backend is selected, as the destructor also does.
    kit::end();
    kit::headless::use();
    if (startKit) {
        start();
    }
}

HeadlessKit::~HeadlessKit() {
    kit::end();
    std::error_code ec;
    if (!oldDirectory_.empty()) {
        // The working directory is restored before the folder is removed, so the process is not
        // left inside a deleted folder.
        fs::current_path(oldDirectory_, ec);
    }
    if (!folder_.empty()) {
        fs::remove_all(folder_, ec);
    }
}

void HeadlessKit::start() {
    if (!kit::isStarted()) {
        // ASSERT_EQ returns only from start(); the test records the failure and carries on.
        ASSERT_EQ(kit::start(), 0) << "the headless kit did not start";
    }
}

bool gameFilesPresent() {
    std::error_code ec;
    // One image, font.bmp, stands for the whole set of game files.
    return fs::exists(fs::path(LUMBARA_GAME_DIR) / "image" / "font.bmp", ec);
}

std::set<std::string> readOnlyGameFiles() {
    std::set<std::string> files;
    for (const ImageFile& image : kImageFiles) {
        files.insert(inGameFolder(image.path));
    }
    for (const char* effect : kSeFiles) {
        files.insert(inGameFolder(effect));
    }
    for (const BgmFile& tune : kBgmFiles) {
        // A tune with a null path has no file and is skipped.
        if (tune.path != nullptr) {
            files.insert(inGameFolder(tune.path));
        }
    }
    for (const char* table : gameDataTables()) {
        files.insert(inGameFolder(table));
    }
    return files;
}

void copyGameData() {
    for (const char* table : gameDataTables()) {
        takeFile(LUMBARA_GAME_DIR, table, GameFiles::Copy);
    }
    copyFreshRankings();
}

void copyFreshSettings() { takeFile(LUMBARA_PLAYER_FILES_DIR, kSettingsFile, GameFiles::Copy); }

std::vector<std::uint8_t> encodeBmp(int width, int height, const std::vector<std::uint32_t>& pixels, int bits,
                                    bool topDown) {
    std::vector<std::uint32_t> palette;
    std::map<std::uint32_t, int> index;
    // Only 8-bit images get a palette, with colours in order of first appearance and at most 256
    // entries.
    if (bits == 8) {
        for (std::uint32_t p : pixels) {
            if (index.count(p) == 0 && palette.size() < 256) {
                index[p] = static_cast<int>(palette.size());
                palette.push_back(p);
            }
        }
    }
    // Rows are padded to a multiple of 4 bytes: width 5 at 24 bits gives (120 + 31) / 32 * 4 = 16
    // bytes, 15 of pixels and 1 of padding.
    std::uint32_t stride = ((static_cast<std::uint32_t>(width) * bits + 31) / 32) * 4;
    std::uint32_t paletteBytes = static_cast<std::uint32_t>(palette.size()) * 4;
    // 14 bytes of file header, 40 of info header, then 4 bytes per palette entry before the
    // pixels.
    std::uint32_t offset = 14 + 40 + paletteBytes;
    std::uint32_t dataBytes = stride * static_cast<std::uint32_t>(height);
    std::vector<std::uint8_t> out;
    out.push_back('B');
    out.push_back('M');
    // The total file size, followed by a zero reserved field and the offset of the pixels.
    put32(out, offset + dataBytes);
    put32(out, 0);
    put32(out, offset);
    put32(out, 40);
    put32(out, static_cast<std::uint32_t>(width));
    // A negative height marks top-down rows; height 3 is stored as the two's-complement value of
    // -3.
    put32(out, static_cast<std::uint32_t>(topDown ? -height : height));
    // One plane and the bit depth, then 0 for no compression and the size of the pixel data.
    put16(out, 1);
    put16(out, static_cast<unsigned>(bits));
    put32(out, 0);
    put32(out, dataBytes);
    // 2835 pixels per metre on both axes, followed by the palette size and 0 for the
    // important-colour count.
    put32(out, 2835);
    put32(out, 2835);
    put32(out, static_cast<std::uint32_t>(palette.size()));
    put32(out, 0);
    for (std::uint32_t c : palette) {
        // Palette entries are stored blue, green, red, then a zero byte.
        out.push_back(static_cast<std::uint8_t>(c & 0xFF));
        out.push_back(static_cast<std::uint8_t>((c >> 8) & 0xFF));
        out.push_back(static_cast<std::uint8_t>((c >> 16) & 0xFF));
        out.push_back(0);
    }
    for (int row = 0; row < height; ++row) {
        // Bottom-up files store the last picture row first.
        int y = topDown ? row : height - 1 - row;
        std::size_t start = out.size();
        for (int x = 0; x < width; ++x) {
            std::uint32_t c = pixels[static_cast<std::size_t>(y) * width + x];
            if (bits == 8) {
                out.push_back(static_cast<std::uint8_t>(index[c]));
            } else {
                // Direct colour is stored blue, green, red, plus a fully opaque fourth byte at 32
                // bits.
                out.push_back(static_cast<std::uint8_t>(c & 0xFF));
                out.push_back(static_cast<std::uint8_t>((c >> 8) & 0xFF));
                out.push_back(static_cast<std::uint8_t>((c >> 16) & 0xFF));
                if (bits == 32) {
                    out.push_back(0xFF);
                }
            }
        }
        // Pads the row with zeros up to the stride.
        out.resize(start + stride, 0);
    }
    return out;
}

bool writeFile(const std::string& path, const std::string& bytes) {
    std::error_code ec;
    fs::path parent = fs::path(path).parent_path();
    if (!parent.empty()) {
        fs::create_directories(parent, ec);
    }
    // A link into the runtime folder is replaced, never written through.
    if (fs::is_symlink(path, ec)) {
        fs::remove(path, ec);
    }
    // trunc discards any old content longer than the new bytes.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // The stream turns false if it could not open the file or the write failed.
    return static_cast<bool>(file);
}

bool writeBmp(const std::string& path, int width, int height, const std::vector<std::uint32_t>& pixels,
              int bits, bool topDown) {
    std::vector<std::uint8_t> bytes = encodeBmp(width, height, pixels, bits, topDown);
    return writeFile(path, std::string(bytes.begin(), bytes.end()));
}

std::string readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        // A last line without a newline runs to the end of the text.
        end = end == std::string::npos ? text.size() : end;
        result.push_back(text.substr(start, end - start));
        // Jumping past the newline means a final newline adds no empty line: "a\nb\n" gives {"a",
        // "b"}, "a\n\nb" gives {"a", "", "b"}, and empty text gives none.
        start = end + 1;
    }
    return result;
}

int linesWith(const std::string& text, const std::string& part) {
    int count = 0;
    for (const std::string& line : lines(text)) {
        if (line.find(part) != std::string::npos) {
            ++count;
        }
    }
    return count;
}

std::vector<std::string> unmarkedLines(const std::string& text) {
    std::vector<std::string> unmarked;
    for (const std::string& line : lines(text)) {
        // rfind from position 0 matches only at the start, so the mark counts only as a prefix.
        if (line.rfind("lumbara: ", 0) != 0) {
            unmarked.push_back(line);
        }
    }
    return unmarked;
}

}  // namespace test
