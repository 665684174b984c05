// The game's bounded read of a file: the start of it, never more than a
// limit, so that a huge or endless file can neither exhaust memory nor hold
// the game up.
#pragma once

#include <cstddef>
#include <string>

namespace kit {

// Only plain files are read: a folder, a pipe or a device in a file's place
// (a FIFO would block the game, /dev/zero would never end) is refused at
// once, without waiting for a writer.
struct FileRead {
    enum class Status { Ok, Missing, NotPlainFile, Unreadable };
    Status status = Status::Missing;
    // The system's error number when opening or reading failed.
    int error = 0;
    // The file holds more than the limit; what was read is its start.
    bool cut = false;

    bool ok() const { return status == Status::Ok; }
    // Why a read failed: the system's reason, or "not a plain file".
    std::string why() const;
};

// Reads at most limit bytes of the plain file at path into bytes.
FileRead readFileStart(const char* path, std::size_t limit, std::string* bytes);

}  // namespace kit
