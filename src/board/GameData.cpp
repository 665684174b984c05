#include "board/GameData.h"

#include <algorithm>
#include <string>

#include "board/BuiltinData.h"
#include "board/DecimalScan.h"
#include "kit/Kit.h"
#include "kit/files/FileRead.h"
#include "shell/Manifest.h"

namespace {

// Every file needs at most fifty small integers; reading stops after this
// many bytes so that a huge or endless file cannot stall the game.
constexpr std::size_t kMaxFileBytes = 64 * 1024;

constexpr int kSpawnX = 6;
constexpr int kSpawnY = 2;

// A rotation cell lies at most this far from the piece centre: the width of
// the well in columns and its height in half-rows. A farther cell could never
// be placed, and sums of positions with it could overflow.
constexpr int kMaxReachColumns = 12;
constexpr int kMaxReachHalfRows = 42;

bool isBlank(int ch) {
    return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\v' || ch == '\f' || ch == '\r';
}

// A file read as a stream of integers the way "%d" reads them: blanks of any
// kind are skipped, then an optionally signed decimal number is taken.
class IntStream {
public:
    explicit IntStream(const char* path) : path_(path) {
        kit::FileRead read = kit::readFileStart(path, kMaxFileBytes, &text_);
        if (read.status == kit::FileRead::Status::Missing) {
            fault_ = "cannot be opened";
        } else if (read.status == kit::FileRead::Status::NotPlainFile) {
            fault_ = "is not a plain file";
        } else if (!read.ok()) {
            fault_ = "cannot be read (" + read.why() + ")";
        }
        truncated_ = read.cut;
    }

    bool ok() const { return fault_.empty(); }

    // Reads the next integer; on failure sets the fault (naming what) and
    // returns false. Once a read failed, every later read fails.
    bool next(int* value, const std::string& what) {
        if (!ok()) {
            return false;
        }
        while (pos_ < text_.size() && isBlank(static_cast<unsigned char>(text_[pos_]))) {
            ++pos_;
        }
        if (pos_ >= text_.size()) {
            fault_ = what + ": the file ends before it";
            if (truncated_) {
                fault_ += " (only its first " + std::to_string(kMaxFileBytes) + " bytes are read)";
            }
            return false;
        }
        std::size_t start = pos_;
        switch (scanDecimal(text_, &pos_, value)) {
            case DecimalScan::Ok:
                return true;
            case DecimalScan::None:
                fault_ = what + ": not an integer";
                return false;
            case DecimalScan::TooLarge:
                break;
        }
        fault_ = what + ": " + text_.substr(start, std::min<std::size_t>(pos_ - start, 24)) +
                 (pos_ - start > 24 ? "..." : "") + " is not a 32-bit integer";
        return false;
    }

    void fail(const std::string& why) {
        if (ok()) {
            fault_ = why;
        }
    }

    // One line on stderr and in the kit log; false so callers can return it.
    bool report() const {
        std::string line =
            std::string("Game data: \"") + path_ + "\" " + fault_ + "; using the built-in table";
        kit::report(line.c_str());
        return false;
    }

private:
    const char* path_;
    std::string text_;
    std::size_t pos_ = 0;
    bool truncated_ = false;
    std::string fault_;
};

std::string recordName(int index, int count) {
    return "record " + std::to_string(index + 1) + " of " + std::to_string(count);
}

bool isOdd(int n) { return (n & 1) != 0; }
bool isIndex(int n) { return n >= 0 && n < kRotationCells; }

bool readRotation(const char* path, RotationCell out[kRotationCells]) {
    IntStream in(path);
    RotationCell table[kRotationCells];
    static const char* const kFields[4] = {"dx", "dy", "nextMinus", "nextPlus"};
    for (int i = 0; i < kRotationCells && in.ok(); ++i) {
        std::string record = recordName(i, kRotationCells);
        int v[4];
        for (int f = 0; f < 4 && in.next(&v[f], record + " (" + kFields[f] + ")"); ++f) {
        }
        if (!in.ok()) {
            break;
        }
        table[i] = RotationCell{v[0], v[1], v[2], v[3]};
        if (isOdd(v[0]) != isOdd(v[1])) {
            in.fail(record + ": dx " + std::to_string(v[0]) + " and dy " + std::to_string(v[1]) +
                    " are not both even or both odd");
        } else if (!isIndex(v[2]) || !isIndex(v[3])) {
            int bad = isIndex(v[2]) ? v[3] : v[2];
            in.fail(record + ": rotation index " + std::to_string(bad) + " is outside 0..18");
        } else if (v[0] < -kMaxReachColumns || v[0] > kMaxReachColumns || v[1] < -kMaxReachHalfRows ||
                   v[1] > kMaxReachHalfRows) {
            in.fail(record + ": dx " + std::to_string(v[0]) + ", dy " + std::to_string(v[1]) +
                    " reach outside the well");
        }
    }
    if (!in.ok()) {
        return in.report();
    }
    for (int i = 0; i < kRotationCells; ++i) {
        out[i] = table[i];
    }
    return true;
}

// Empty when a cell with this offset spawns in the play area, else what is
// wrong with it.
std::string spawnFault(const RotationCell& offset) {
    int column = kSpawnX + offset.dx;
    int halfRow = kSpawnY + offset.dy;
    int row = (halfRow - (column & 1)) / 2;
    if (column < 0 || column > 12 || row < -1 || row > 19) {
        return " spawns at column " + std::to_string(column) + ", row " + std::to_string(row) +
               ", outside columns 0..12, rows -1..19";
    }
    return "";
}

// The spawn cells are checked against the rotation table in use, so this
// runs after the rotation table has been settled.
bool readPieces(const char* path, const RotationCell rotation[kRotationCells], int out[kPieces][4]) {
    IntStream in(path);
    int table[kPieces][4];
    for (int i = 0; i < kPieces && in.ok(); ++i) {
        std::string record = recordName(i, kPieces);
        for (int k = 0; k < 4 && in.next(&table[i][k], record + " (cell " + std::to_string(k + 1) + ")");
             ++k) {
        }
        for (int k = 0; k < 4 && in.ok(); ++k) {
            int index = table[i][k];
            if (!isIndex(index)) {
                in.fail(record + ": rotation index " + std::to_string(index) + " is outside 0..18");
                break;
            }
            std::string where = spawnFault(rotation[index]);
            if (!where.empty()) {
                in.fail(record + ": cell " + std::to_string(k + 1) + where);
            }
        }
    }
    if (!in.ok()) {
        return in.report();
    }
    for (int i = 0; i < kPieces; ++i) {
        for (int k = 0; k < 4; ++k) {
            out[i][k] = table[i][k];
        }
    }
    return true;
}

bool readGrades(const char* path, int out[kGrades]) {
    IntStream in(path);
    int table[kGrades];
    for (int g = 0; g < kGrades && in.next(&table[g], "value " + std::to_string(g + 1) + " of 8"); ++g) {
    }
    if (!in.ok()) {
        return in.report();
    }
    for (int g = 0; g < kGrades; ++g) {
        out[g] = table[g];
    }
    return true;
}

// A speed file's line holds lockDelay, clearDelay, spawnDelay, fallInterval,
// fallDistance: the last two stand the other way round from LevelSpeed.
bool readSpeeds(const char* path, LevelSpeed out[kSpeedRecords]) {
    IntStream in(path);
    LevelSpeed table[kSpeedRecords];
    static const char* const kFields[5] = {"lockDelay", "clearDelay", "spawnDelay", "fallInterval",
                                           "fallDistance"};
    for (int k = 0; k < kSpeedRecords && in.ok(); ++k) {
        std::string record = recordName(k, kSpeedRecords);
        int v[5];
        for (int f = 0; f < 5 && in.next(&v[f], record + " (" + kFields[f] + ")"); ++f) {
        }
        for (int f = 0; f < 5 && in.ok(); ++f) {
            if (v[f] < 0) {
                in.fail(record + ": " + kFields[f] + " " + std::to_string(v[f]) + " is negative");
            }
        }
        table[k] = LevelSpeed{v[0], v[1], v[2], v[4], v[3]};
    }
    if (!in.ok()) {
        return in.report();
    }
    for (int k = 0; k < kSpeedRecords; ++k) {
        out[k] = table[k];
    }
    return true;
}

}  // namespace

GameData::GameData() : speeds{}, rotation{}, pieces{}, gradeScores{} {
    if (!readRotation(kRotationFile, rotation)) {
        for (int i = 0; i < kRotationCells; ++i) {
            rotation[i] = kBuiltinRotation[i];
        }
    }
    int cells[kPieces][4];
    if (!readPieces(kPieceFile, rotation, cells)) {
        for (int i = 0; i < kPieces; ++i) {
            for (int k = 0; k < 4; ++k) {
                cells[i][k] = kBuiltinPieceCells[i][k];
            }
        }
        // The built-in pieces are made for the built-in rotation table; with
        // a rotation file they might spawn outside the well.
        for (int i = 0; i < kPieces; ++i) {
            for (int k = 0; k < 4; ++k) {
                std::string where = spawnFault(rotation[cells[i][k]]);
                if (!where.empty()) {
                    std::string line = std::string("Game data: \"") + kRotationFile +
                                       "\" does not fit the built-in pieces (piece " + std::to_string(i + 1) +
                                       ", cell " + std::to_string(k + 1) + where +
                                       "); using the built-in table";
                    kit::report(line.c_str());
                    for (int n = 0; n < kRotationCells; ++n) {
                        rotation[n] = kBuiltinRotation[n];
                    }
                    i = kPieces;
                    break;
                }
            }
        }
    }
    for (int i = 0; i < kPieces; ++i) {
        pieces[i] = PieceDef{kSpawnX, kSpawnY, {cells[i][0], cells[i][1], cells[i][2], cells[i][3]}, i};
    }
    if (!readGrades(kGradeFile, gradeScores)) {
        for (int g = 0; g < kGrades; ++g) {
            gradeScores[g] = kBuiltinGradeScores[g];
        }
    }
    for (int d = 0; d < kDifficulties; ++d) {
        if (!readSpeeds(kSpeedFiles[d], speeds[d])) {
            for (int k = 0; k < kSpeedRecords; ++k) {
                speeds[d][k] = kBuiltinSpeeds[d][k];
            }
        }
    }
}
