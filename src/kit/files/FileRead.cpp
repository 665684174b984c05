/*
 * Describes why a read failed, and reads the start of a file. readFileStart opens the file,
 * appends up to limit bytes, then asks for one byte more; if that byte arrives, the result is
 * marked cut. On any failed read the bytes are emptied and FileBytes' result is returned, so a
 * failed status never comes with partial data.
 */
#include "kit/files/FileRead.h"

#include <cstring>
#include <limits>

#include "kit/files/FileBytes.h"

namespace kit {

std::string FileRead::why() const {
    // A system error number takes precedence over the status; Missing or Unreadable without one,
    // as a null path gives, falls through to "no path".
    if (error != 0) {
        return std::strerror(error);
    }
    switch (status) {
        case Status::Ok:
            return "read";
        case Status::NotPlainFile:
            return "not a plain file";
        case Status::Missing:
        case Status::Unreadable:
            break;
    }
    return "no path";
}

FileRead readFileStart(const char* path, std::size_t limit, std::string* bytes) {
    bytes->clear();
    // Opened with no size limit, so a file larger than limit is read in part rather than refused;
    // only the append calls bound what is read.
    FileBytes file(path, std::numeric_limits<std::size_t>::max());
    if (!file.append(limit, bytes)) {
        bytes->clear();
        return file.result();
    }
    // One byte more tells a longer file apart.
    std::string more;
    if (!file.append(1, &more)) {
        bytes->clear();
        return file.result();
    }
    FileRead result = file.result();
    // For a file of exactly limit bytes, more stays empty and cut stays false.
    result.cut = !more.empty();
    return result;
}

}  // namespace kit
