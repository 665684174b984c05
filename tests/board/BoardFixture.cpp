/*
 * Fixtures for the board tests. ScratchDir switches the working directory into a fresh temporary
 * folder for its lifetime. The text writers turn data tables into lines of space-separated
 * numbers, which writeDataFiles stores under the kit's folder. Well pictures map to raw cell
 * values and back. BoardTest::SetUp creates the headless kit, replaces each effect handle with
 * 9000 plus its index so played() can turn recorded plays back into SeId values, then writes the
 * data, seeds the random numbers and resets the controller. TearDown undoes these steps in reverse
 * order.
 */
#include "BoardFixture.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "board/BuiltinData.h"
#include "kit/Kit.h"
#include "kit/base/CRand.h"
#include "shell/Manifest.h"
#include "support/HeadlessKit.h"
#include "support/headless/Headless.h"

namespace boardtest {

ScratchDir::ScratchDir() {
    // Saved before the directory changes so the destructor can return to it.
    previous_ = std::filesystem::current_path().string();
    // mkdtemp fills in the six X characters and creates the folder; it needs a writable,
    // NUL-terminated buffer, hence the copy into a vector.
    std::string pattern = (std::filesystem::temp_directory_path() / "lumbara-board-XXXXXX").string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    // On failure the failure is recorded, path_ stays empty and the working directory is left
    // unchanged.
    if (mkdtemp(buffer.data()) == nullptr) {
        ADD_FAILURE() << "cannot make a scratch folder";
        return;
    }
    path_ = buffer.data();
    std::filesystem::create_directories(path_ + "/Data");
    std::filesystem::current_path(path_);
}

ScratchDir::~ScratchDir() {
    std::filesystem::current_path(previous_);
    std::error_code ignored;
    // Removal errors are collected instead of thrown, so the destructor never throws.
    std::filesystem::remove_all(path_, ignored);
}

void ScratchDir::writeData(const std::string& name, const std::string& text) const {
    std::ofstream out(path_ + "/Data/" + name, std::ios::binary);
    out << text;
}

std::string speedFileText(const LevelSpeed records[kSpeedRecords]) {
    std::ostringstream out;
    for (int k = 0; k < kSpeedRecords; ++k) {
        const LevelSpeed& s = records[k];
        // Each record's fields are written in this order: lockDelay, clearDelay, spawnDelay,
        // fallInterval, fallDistance.
        out << s.lockDelay << ' ' << s.clearDelay << ' ' << s.spawnDelay << ' ' << s.fallInterval << ' '
            << s.fallDistance << '\n';
    }
    return out.str();
}

std::string rotationFileText(const RotationCell cells[kRotationCells]) {
    std::ostringstream out;
    for (int i = 0; i < kRotationCells; ++i) {
        out << cells[i].dx << ' ' << cells[i].dy << ' ' << cells[i].nextMinus << ' ' << cells[i].nextPlus
            << '\n';
    }
    return out.str();
}

std::string pieceFileText(const int cells[kPieces][4]) {
    std::ostringstream out;
    for (int i = 0; i < kPieces; ++i) {
        out << cells[i][0] << ' ' << cells[i][1] << ' ' << cells[i][2] << ' ' << cells[i][3] << '\n';
    }
    return out.str();
}

std::string gradeFileText(const int scores[kGrades]) {
    std::ostringstream out;
    for (int g = 0; g < kGrades; ++g) {
        out << scores[g] << '\n';
    }
    return out.str();
}

void writeDataFiles(const std::string& folder, const LevelSpeed speeds[kDifficulties][kSpeedRecords],
                    const RotationCell rotation[kRotationCells], const int pieces[kPieces][4],
                    const int grades[kGrades]) {
    auto write = [&folder](const char* path, const std::string& text) {
        // A write that fails is reported together with its path, and the remaining files are still
        // written.
        EXPECT_TRUE(test::writeFile(folder + "/" + inGameFolder(path), text)) << path;
    };
    write(kRotationFile, rotationFileText(rotation));
    write(kPieceFile, pieceFileText(pieces));
    write(kGradeFile, gradeFileText(grades));
    // One speed file for each difficulty.
    for (int d = 0; d < kDifficulties; ++d) {
        write(kSpeedFiles[d], speedFileText(speeds[d]));
    }
}

void writeBuiltinData(const std::string& folder) {
    writeDataFiles(folder, kBuiltinSpeeds, kBuiltinRotation, kBuiltinPieceCells, kBuiltinGradeScores);
}

namespace {
int cellFromChar(char ch) {
    if (ch == '.')
        return 0;
    // Both '#' and '1' give value 1, so pictureOf shows a '#' cell as '1'.
    if (ch == '#')
        return 1;
    if (ch == 'W')
        return kWallValue;
    if (ch == 'a')
        return 10;
    if (ch >= '1' && ch <= '9')
        return ch - '0';
    // An unknown character fails the test and paints an empty cell.
    ADD_FAILURE() << "unknown cell character '" << ch << "'";
    return 0;
}
char charFromCell(int v) {
    if (v == 0)
        return '.';
    if (v == kWallValue)
        return 'W';
    if (v == 10)
        return 'a';
    if (v >= 1 && v <= 9)
        return static_cast<char>('0' + v);
    // Any value with no picture character, such as a negative one, shows as '?'.
    return '?';
}
}  // namespace

void paintRows(QuorvelCtrl& ctrl, int firstRow, std::initializer_list<const char*> rows) {
    int r = firstRow;
    for (const char* line : rows) {
        std::string text(line);
        // Each row must be 13 characters; a shorter row paints only its own length and a longer
        // one is cut at 13.
        EXPECT_EQ(text.size(), 13u) << "row " << r << " of the picture";
        for (int c = 0; c < 13 && c < static_cast<int>(text.size()); ++c) {
            ctrl.board.setRaw(c, r, cellFromChar(text[c]));
        }
        ++r;
    }
}

std::vector<std::string> pictureOf(const QuorvelCtrl& ctrl, int firstRow, int lastRow) {
    std::vector<std::string> rows;
    for (int r = firstRow; r <= lastRow; ++r) {
        std::string line;
        for (int c = 0; c < 13; ++c) {
            line += charFromCell(ctrl.board.getRaw(c, r));
        }
        rows.push_back(line);
    }
    return rows;
}

namespace {
constexpr int kStandInHandle = 9000;
}

void BoardTest::SetUp() {
    kit = new test::HeadlessKit();
    // The real handles are kept so TearDown can restore them.
    for (int i = 0; i < kSeCount; ++i) {
        savedSeHandles[i] = seHandles[i];
        seHandles[i] = kStandInHandle + i;
    }
    // The data files are written before the GameData is created.
    writeBuiltinData(kit->folder());
    data = new GameData();
    input = new Input();
    keys(0);
    kit::srand(1);
    // The controller is given the fixture's speed again after reset, so it points at the fixture's
    // speed whatever reset left there.
    useSpeed(30, 20, 10, 1, 30);
    ctrl.reset(nullptr, nullptr, input, data);
    ctrl.setSpeed(&speed);
    // Drops any sound calls made during setup, so played() starts empty.
    kit::headless::clearSoundCalls();
}

void BoardTest::TearDown() {
    keys(0);
    delete input;
    delete data;
    for (int i = 0; i < kSeCount; ++i) {
        seHandles[i] = savedSeHandles[i];
    }
    // The kit is deleted last, after everything that was set up after it has been undone.
    delete kit;
}

std::vector<SeId> BoardTest::played() {
    std::vector<SeId> effects;
    for (const kit::headless::SoundCall& call : kit::headless::soundCalls()) {
        if (call.op == "play") {
            // Every effect must be played once rather than looped.
            EXPECT_EQ(call.value, static_cast<int>(kit::PlayType::Once));
            effects.push_back(static_cast<SeId>(call.handle - kStandInHandle));
        }
    }
    // Cleared so that the next call reports only later effects.
    kit::headless::clearSoundCalls();
    return effects;
}

void BoardTest::keys(int held, int pressed, int repeat) {
    keyboardState.held = held;
    keyboardState.pressed = pressed;
    keyboardState.repeat = repeat;
}

void BoardTest::allPiecesAre(std::initializer_list<int> cellIndices) {
    for (PieceDef& piece : data->pieces) {
        int k = 0;
        for (int index : cellIndices) {
            // Every piece gets the same cells, in the order given.
            piece.cells[k++] = index;
        }
    }
}

void BoardTest::useSpeed(int lockDelay, int clearDelay, int spawnDelay, int fallDistance, int fallInterval) {
    // Fields follow LevelSpeed's member order; the arguments here are in lockDelay, clearDelay,
    // spawnDelay, fallDistance, fallInterval order, which differs from the file order.
    speed = LevelSpeed{lockDelay, clearDelay, spawnDelay, fallDistance, fallInterval};
    ctrl.setSpeed(&speed);
}

void BoardTest::placePiece(int column, int halfRow, std::initializer_list<int> cellIndices, int state) {
    // Sets the falling piece directly, with no fit or collision check.
    ctrl.x = column;
    ctrl.y = halfRow;
    int k = 0;
    for (int index : cellIndices) {
        ctrl.cells[k++] = index;
    }
    ctrl.colour = 1;
    ctrl.state = state;
}

}  // namespace boardtest
