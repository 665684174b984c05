// Whether a data file, as the game read it, gave the built-in tables (the
// asset generator writes the built-in tables, so a good file gives them, and a
// refused one leaves them in place).
#pragma once

#include <string>

#include "board/GameData.h"

namespace test {

// `file` is one of the game's data file names (kRotationFile, kPieceFile,
// kGradeFile, kSpeedFiles[d]); false for any other name.
bool tablesAreBuiltin(const GameData& data, const std::string& file);

}  // namespace test
