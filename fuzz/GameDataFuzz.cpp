// The seven game-data files: the first byte of an input picks the file, the
// rest is its text; the other six are missing (built-in tables). Whatever
// the file holds, the tables must be usable, and a board run with them for a
// couple of hundred frames (pieces moved, turned and dropped) must stay sound.
#include <cstddef>
#include <cstdint>

#include "FuzzFolder.h"
#include "board/BoardPos.h"
#include "board/GameData.h"
#include "board/QuorvelCtrl.h"
#include "shell/Graphics.h"
#include "shell/Input.h"
#include "shell/Manifest.h"

namespace {

// The files in the order the game reads them.
constexpr const char* kFiles[7] = {kRotationFile,  kPieceFile,     kGradeFile,    kSpeedFiles[0],
                                   kSpeedFiles[1], kSpeedFiles[2], kSpeedFiles[3]};

void checkTables(const GameData& data) {
    for (const RotationCell& cell : data.rotation) {
        fuzz::require(cell.nextMinus >= 0 && cell.nextMinus < kRotationCells, "rotation index in range");
        fuzz::require(cell.nextPlus >= 0 && cell.nextPlus < kRotationCells, "rotation index in range");
    }
    for (const PieceDef& piece : data.pieces) {
        for (int cell : piece.cells) {
            fuzz::require(cell >= 0 && cell < kRotationCells, "piece cell in range");
        }
    }
    for (const auto& records : data.speeds) {
        for (const LevelSpeed& s : records) {
            fuzz::require(s.lockDelay >= 0 && s.clearDelay >= 0 && s.spawnDelay >= 0 && s.fallDistance >= 0 &&
                              s.fallInterval >= 0,
                          "speeds are not negative");
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::enterScratchFolder();
    if (size == 0) {
        return 0;
    }
    const char* file = kFiles[data[0] % 7];
    fuzz::writeInput(file, data + 1, size - 1);
    GameData tables;
    fuzz::removeFile(file);
    checkTables(tables);

    // A board with these tables: the input's bytes, over and over, are the
    // keys held, so pieces move, turn, drop and lock in every way.
    static Graphics graphics;
    static int images[64];
    static Input input;
    for (int& handle : images) {
        handle = -1;
    }
    QuorvelCtrl board;
    board.reset(&graphics, images, &input, &tables);
    board.setSpeed(&tables.speeds[data[0] % kDifficulties][(size / 7) % kSpeedRecords]);
    BoardPos pos{112, 0};
    for (int frame = 0; frame < 150; ++frame) {
        std::size_t text = size - 1;
        int keys = text > 0 ? data[1 + static_cast<std::size_t>(frame) % text] : 0;
        keyboardState.held = keys;
        keyboardState.pressed = keys & ~keyboardState.previous;
        keyboardState.repeat = keyboardState.pressed;
        keyboardState.previous = keys;
        if (board.step(0) == 1) {
            break;
        }
        // Drawing is slow under the fuzzer's tracing; every eighth frame
        // still draws every state, moving bursts included.
        if (frame % 8 == 7) {
            board.drawBoard(&pos);
        }
    }
    return 0;
}
