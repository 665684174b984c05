// The kit's writes of the game's own files (rankings, settings): whole
// replacements through a temporary file, and the check that a folder takes
// them.
#include "kit/files/FileWrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "kit/base/WaitNote.h"

namespace kit {

namespace {

// The temporary file of a write, beside the file it replaces.
constexpr const char* kTempSuffix = ".tmp";
// As many links as the system itself follows in one path.
constexpr int kMaxLinks = 40;

bool fail(std::string* why, const std::string& what, int error) {
    if (why != nullptr) {
        *why = what + ": " + std::strerror(error);
    }
    return false;
}

// A refusal that no system call gave.
bool refuse(std::string* why, const std::string& what) {
    if (why != nullptr) {
        *why = what;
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

// A step of a write that failed. On a read-only file system every step
// fails alike, the removal of a temporary file that never existed first, so
// the folder is named instead of the step.
bool failStep(std::string* why, const std::string& step, int error, const std::string& target) {
    if (error != EROFS) {
        return fail(why, step, error);
    }
    std::string folder = folderOf(target);
    if (folder == ".") {
        // "." tells the player nothing.
        std::error_code ignored;
        std::string here = std::filesystem::current_path(ignored).string();
        folder = here.empty() ? folder : here;
    }
    return refuse(why, "the folder " + folder + " is on a read-only file system");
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

// Where a save of path goes: path itself, or the file that the symbolic
// link at path leads to, through a chain of links (each relative one read
// from the folder it stands in); also when that file does not exist yet.
// false (errno set) for a link that cannot be read or a loop of links.
bool saveTarget(const std::string& path, std::string* target) {
    std::string at = path;
    for (int links = 0; links < kMaxLinks; ++links) {
        struct stat info {};
        if (::lstat(at.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            *target = at;
            return true;
        }
        std::string next(static_cast<std::size_t>(info.st_size) + 1, '\0');
        ssize_t length = ::readlink(at.c_str(), next.data(), next.size());
        if (length < 0) {
            return false;
        }
        if (static_cast<std::size_t>(length) >= next.size()) {
            // The link changed while it was read; read it again.
            continue;
        }
        next.resize(static_cast<std::size_t>(length));
        // A relative link leads from the folder it stands in.
        std::size_t slash = at.rfind('/');
        at = next[0] == '/' || slash == std::string::npos ? next : at.substr(0, slash + 1) + next;
    }
    errno = ELOOP;
    return false;
}

}  // namespace

bool writeFileAtomically(const std::string& path, const std::string& text, std::string* why) {
    // A slow disk holds the program up here, not the display.
    WaitNote waiting(WaitNote::kSave);
    // A link stays: the file it leads to is replaced, through a temporary
    // file beside that file, where the rename can reach it.
    std::string target;
    if (!saveTarget(path, &target)) {
        return fail(why, "cannot follow the link " + path, errno);
    }
    // What stands there and is no plain file, or a file that may not be
    // written, is left as it is. Root may write any file, so a mode without
    // any write permission says read-only too: the player made it so.
    struct stat old {};
    bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode)) {
        return refuse(why, target + " is not a plain file");
    }
    if (exists && (old.st_mode & 0222) == 0) {
        return refuse(why, target + " is read-only");
    }
    if (exists && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0 &&
        (errno == EACCES || errno == EPERM)) {
        return fail(why, target + " is read-only", errno);
    }
    // One fixed temporary name per file: a write killed midway leaves at
    // most this one file, and the next write removes it first. O_EXCL never
    // follows a link someone put there.
    std::string temp = target + kTempSuffix;
    if (::unlink(temp.c_str()) != 0 && errno != ENOENT) {
        return failStep(why, "cannot remove " + temp, errno, target);
    }
    // A file that stands there keeps its permissions. A new one gets what
    // any program's new file gets: read and write for all, less the umask.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, exists ? 0600 : 0666);
    if (fd < 0) {
        return failStep(why, "cannot create " + temp, errno, target);
    }
    if (exists) {
        // Some file systems keep no permissions; the write goes on without
        // them.
        ::fchmod(fd, old.st_mode & 07777);
    }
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
    if (failed.empty() && ::rename(temp.c_str(), target.c_str()) != 0) {
        failed = "cannot replace " + target;
        error = errno;
    }
    if (!failed.empty()) {
        ::unlink(temp.c_str());
        return failStep(why, failed, error, target);
    }
    syncFolder(folderOf(target));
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
