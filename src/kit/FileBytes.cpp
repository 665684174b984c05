#include "kit/FileBytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <limits>

#include "kit/Kit.h"

namespace kit {

namespace {

// Opens path for reading when it is a plain file. O_NONBLOCK keeps the open
// itself from waiting for a writer when a FIFO stands there; the file type
// is then checked on what was opened, so nothing can swap it in between.
int openPlainFile(const char* path, FileRead* result) {
    if (path == nullptr) {
        result->status = FileRead::Status::Missing;
        return -1;
    }
    int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        result->error = errno;
        result->status =
            errno == ENOENT || errno == ENOTDIR ? FileRead::Status::Missing : FileRead::Status::Unreadable;
        return -1;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        result->status = FileRead::Status::NotPlainFile;
        return -1;
    }
    result->status = FileRead::Status::Ok;
    return fd;
}

// Appends at most limit bytes of the open file to bytes; notes in result
// whether more followed, or the error that stopped the read.
template <class Bytes>
void readInto(int fd, std::size_t limit, Bytes* bytes, FileRead* result) {
    char block[65536];
    std::size_t total = 0;
    for (;;) {
        // One byte past the limit tells a longer file apart.
        std::size_t want = sizeof block;
        if (limit - total + 1 < want) {
            want = limit - total + 1;
        }
        ssize_t got = ::read(fd, block, want);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            result->status = FileRead::Status::Unreadable;
            result->error = errno;
            bytes->clear();
            return;
        }
        if (got == 0) {
            return;
        }
        std::size_t keep = static_cast<std::size_t>(got);
        if (total + keep > limit) {
            keep = limit - total;
            result->cut = true;
        }
        bytes->insert(bytes->end(), block, block + keep);
        total += keep;
        if (result->cut) {
            return;
        }
    }
}

}  // namespace

std::string FileRead::why() const {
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
    FileRead result;
    int fd = openPlainFile(path, &result);
    if (fd >= 0) {
        readInto(fd, limit, bytes, &result);
        ::close(fd);
    }
    return result;
}

bool readFileBytes(const char* path, std::vector<unsigned char>* bytes) {
    bytes->clear();
    FileRead result;
    int fd = openPlainFile(path, &result);
    if (fd < 0) {
        return false;
    }
    readInto(fd, std::numeric_limits<std::size_t>::max() - 1, bytes, &result);
    ::close(fd);
    return result.ok() && !bytes->empty();
}

}  // namespace kit
