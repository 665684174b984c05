// A scratch working folder for the file-reader fuzz targets: the readers
// take fixed paths relative to the working directory, so each input is
// written there and read back by the game's own code. The headless kit is
// started once, for the readers that report through its log.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// Makes the folder (with "Data" in it), enters it and starts the headless
// kit; call it for every input (it restarts the kit now and then).
void enterScratchFolder();
// Writes bytes to a path inside the folder (an empty path is skipped).
void writeInput(const char* path, const std::uint8_t* data, std::size_t size);
// Removes a file of the folder if it is there.
void removeFile(const char* path);
// Stops the fuzzing run with a message when a property does not hold.
void require(bool holds, const char* what);

}  // namespace fuzz
