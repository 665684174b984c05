// Reading files inside the kit, never more than a limit: the whole of a sound
// or an image, or a sound's file left open for reading while it plays. The
// game's own bounded read (the start of a file) is readFileStart in Kit.h.
// Only plain files are opened; a folder, a pipe or a device is refused at
// once, without waiting for a writer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "kit/files/FileRead.h"

namespace kit {

class FileBytes {
public:
    // Opens the file at path when it is a plain file of at most limit bytes;
    // a larger one is refused unread (tooLarge).
    FileBytes(const char* path, std::size_t limit);
    ~FileBytes();
    FileBytes(const FileBytes&) = delete;
    FileBytes& operator=(const FileBytes&) = delete;

    // The file is open and no read has failed.
    bool ok() const { return fd_ >= 0; }
    // Why the file is not open: missing, not a plain file, unreadable (with
    // the system's error), or too large.
    const FileRead& result() const { return result_; }
    // The file holds more than the limit: refused before it was read, or,
    // when it grew while being read, once the limit was passed.
    bool tooLarge() const { return result_.cut; }
    // The file's size when it was opened.
    std::uint64_t size() const { return size_; }

    // Appends the file's next bytes to bytes, up to count of them and never
    // past the limit (fewer at the end of the file). false, the file closed,
    // when a read fails.
    bool append(std::size_t count, std::string* bytes);
    // Appends the rest of the file, in one allocation of the size the file
    // had when it was opened (more only when it has grown since). false, the
    // file closed, when a read fails or the file holds more than the limit.
    bool appendRest(std::string* bytes);
    // Hands the open file's descriptor to the caller, who closes it; -1 when
    // it is not open.
    int release();

private:
    void close();
    // A read failed: the system's reason kept, the file closed.
    void fail();

    int fd_ = -1;
    std::size_t limit_ = 0;
    std::size_t read_ = 0;
    std::uint64_t size_ = 0;
    FileRead result_;
};

// "64 MiB": a limit as a player reads it.
std::string mebibytes(std::size_t bytes);

}  // namespace kit
