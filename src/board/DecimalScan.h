// One whole number as "%d" reads it once its blanks are skipped: an optional
// sign, then decimal digits. The game-data and ranking files are read with
// it.
#pragma once

#include <cstddef>
#include <string>

enum class DecimalScan {
    Ok,        // *value holds the number; *pos stands past it
    None,      // no digit where the number should start; *pos unchanged
    TooLarge,  // beyond int's range; *pos stands past its digits
};

DecimalScan scanDecimal(const std::string& text, std::size_t* pos, int* value);
