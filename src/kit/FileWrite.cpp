// The kit's writes of the game's own files (rankings, settings): whole
// replacements through a temporary file, and the check that a folder takes
// them.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "kit/Kit.h"

namespace kit {

namespace {

bool fail(std::string* why, const std::string& what, int error) {
    if (why != nullptr) {
        *why = what + ": " + std::strerror(error);
    }
    return false;
}

bool writeAll(int fd, const std::string& text) {
    const char* data = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        ssize_t wrote = ::write(fd, data, left);
        if (wrote < 0 && errno == EINTR) {
            continue;
        }
        if (wrote <= 0) {
            if (wrote == 0) {
                errno = ENOSPC;
            }
            return false;
        }
        data += wrote;
        left -= static_cast<std::size_t>(wrote);
    }
    return true;
}

std::string folderOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Makes the rename itself durable: the folder's entry is flushed too. A
// folder that cannot be flushed does not undo the rename, so this only
// tries.
void syncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

bool writeFileAtomically(const std::string& path, const std::string& text, std::string* why) {
    // One fixed temporary name per file: a write killed midway leaves at
    // most this one file, and the next write removes it first. O_EXCL never
    // follows a link someone put there.
    std::string temp = path + ".tmp";
    if (::unlink(temp.c_str()) != 0 && errno != ENOENT) {
        return fail(why, "cannot remove " + temp, errno);
    }
    // The new file keeps the old one's permissions; a new one gets 0644.
    struct stat old {};
    mode_t mode = ::stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644;
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        return fail(why, "cannot create " + temp, errno);
    }
    // Some file systems keep no permissions; the write goes on without them.
    ::fchmod(fd, mode);
    std::string failed;
    int error = 0;
    if (!writeAll(fd, text)) {
        failed = "cannot write " + temp;
        error = errno;
    } else if (::fsync(fd) != 0) {
        failed = "cannot flush " + temp;
        error = errno;
    }
    if (::close(fd) != 0 && failed.empty()) {
        failed = "cannot close " + temp;
        error = errno;
    }
    if (failed.empty() && ::rename(temp.c_str(), path.c_str()) != 0) {
        failed = "cannot replace " + path;
        error = errno;
    }
    if (!failed.empty()) {
        ::unlink(temp.c_str());
        return fail(why, failed, error);
    }
    syncFolder(folderOf(path));
    return true;
}

bool folderWritable(const char* folder, std::string* why, const char* shownAs) {
    // Effective ids, as the writes themselves will use; a read-only mount
    // answers EROFS.
    if (::faccessat(AT_FDCWD, folder, W_OK | X_OK, AT_EACCESS) != 0) {
        return fail(why, shownAs != nullptr ? shownAs : folder, errno);
    }
    return true;
}

}  // namespace kit
