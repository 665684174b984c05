#include "kit/files/FileBytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>

namespace kit {

namespace {

// What one read asks of the system at most.
constexpr std::size_t kBlockBytes = 1u << 16;

// One read, again when a signal interrupted it.
ssize_t readOnce(int fd, char* into, std::size_t want) {
    ssize_t got = 0;
    do {
        got = ::read(fd, into, want);
    } while (got < 0 && errno == EINTR);
    return got;
}

}  // namespace

// O_NONBLOCK keeps the open itself from waiting for a writer when a FIFO
// stands there; the file type is then checked on what was opened, so nothing
// can swap it in between.
FileBytes::FileBytes(const char* path, std::size_t limit) : limit_(limit) {
    if (path == nullptr) {
        result_.status = FileRead::Status::Missing;
        return;
    }
    int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        result_.error = errno;
        result_.status =
            errno == ENOENT || errno == ENOTDIR ? FileRead::Status::Missing : FileRead::Status::Unreadable;
        return;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        result_.status = FileRead::Status::NotPlainFile;
        return;
    }
    result_.status = FileRead::Status::Ok;
    size_ = static_cast<std::uint64_t>(std::max<off_t>(info.st_size, 0));
    if (size_ > limit_) {
        ::close(fd);
        result_.cut = true;
        return;
    }
    fd_ = fd;
}

FileBytes::~FileBytes() { close(); }

void FileBytes::close() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

void FileBytes::fail() {
    result_.status = FileRead::Status::Unreadable;
    result_.error = errno;
    close();
}

bool FileBytes::append(std::size_t count, std::string* bytes) {
    if (fd_ < 0) {
        return false;
    }
    count = std::min(count, limit_ - read_);
    while (count > 0) {
        std::size_t at = bytes->size();
        std::size_t want = std::min(count, kBlockBytes);
        bytes->resize(at + want);
        ssize_t got = readOnce(fd_, bytes->data() + at, want);
        bytes->resize(at + static_cast<std::size_t>(std::max<ssize_t>(got, 0)));
        if (got < 0) {
            fail();
            return false;
        }
        if (got == 0) {
            break;
        }
        read_ += static_cast<std::size_t>(got);
        count -= static_cast<std::size_t>(got);
    }
    return true;
}

bool FileBytes::appendRest(std::string* bytes) {
    if (fd_ < 0) {
        return false;
    }
    // The size the file had when it was opened, into one buffer of that
    // size: no read grows it, not even the one that finds the end.
    const std::uint64_t expected = std::min<std::uint64_t>(size_, limit_);
    if (expected > read_) {
        const auto left = static_cast<std::size_t>(expected - read_);
        bytes->reserve(bytes->size() + left);
        if (!append(left, bytes)) {
            return false;
        }
    }
    // One byte more tells a file that has grown since: it is read on to the
    // limit, and a byte past the limit makes it too large.
    for (;;) {
        char extra = 0;
        ssize_t got = readOnce(fd_, &extra, 1);
        if (got < 0) {
            fail();
            return false;
        }
        if (got == 0) {
            return true;
        }
        if (read_ == limit_) {
            result_.cut = true;
            close();
            return false;
        }
        bytes->push_back(extra);
        read_ += 1;
        if (!append(limit_ - read_, bytes)) {
            return false;
        }
    }
}

int FileBytes::release() {
    int fd = fd_;
    fd_ = -1;
    return fd;
}

std::string mebibytes(std::size_t bytes) { return std::to_string(bytes >> 20) + " MiB"; }

}  // namespace kit
