#include "kit/files/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace kit {

namespace {

// How one flock went: taken (fd then holds it), held by another holder, or
// not possible here (fd closed).
enum class Try { Taken, Held, Failed };

Try lockExclusive(int fd) {
    if (fd < 0) {
        return Try::Failed;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        return Try::Taken;
    }
    bool held = errno == EWOULDBLOCK;
    ::close(fd);
    return held ? Try::Held : Try::Failed;
}

bool sameFile(int a, int b) {
    struct stat infoA {};
    struct stat infoB {};
    return a >= 0 && b >= 0 && ::fstat(a, &infoA) == 0 && ::fstat(b, &infoB) == 0 &&
           infoA.st_dev == infoB.st_dev && infoA.st_ino == infoB.st_ino;
}

void unlockAndClose(int& fd) {
    if (fd >= 0) {
        ::flock(fd, LOCK_UN);
        ::close(fd);
        fd = -1;
    }
}

}  // namespace

InstanceLock::~InstanceLock() { release(); }

InstanceLock::Outcome InstanceLock::acquire(const std::string& path) {
    release();
    // The folder first: a lock on the folder itself cannot be taken away by
    // deleting or replacing the lock file under a running copy.
    std::string folder = std::filesystem::path(path).parent_path().string();
    int folderFd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    Try onFolder = lockExclusive(folderFd);
    if (onFolder == Try::Held) {
        return Outcome::HeldElsewhere;
    }
    // Then the lock file, which copies of the game that lock only the file
    // see. O_NONBLOCK: a FIFO put in its place must not stop the start
    // waiting for a reader. flock needs no write access.
    constexpr int kFlags = O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | kFlags, 0644);
    if (fd < 0) {
        fd = ::open(path.c_str(), O_RDONLY | kFlags);
    }
    if (onFolder == Try::Taken && sameFile(fd, folderFd)) {
        // A link to the folder in the lock file's place: locked already.
        ::close(fd);
        fd = -1;
    }
    Try onFile = lockExclusive(fd);
    folderFd_ = onFolder == Try::Taken ? folderFd : -1;
    fd_ = onFile == Try::Taken ? fd : -1;
    if (onFile == Try::Held) {
        release();
        return Outcome::HeldElsewhere;
    }
    return folderFd_ >= 0 || fd_ >= 0 ? Outcome::Taken : Outcome::Unavailable;
}

void InstanceLock::release() {
    unlockAndClose(fd_);
    unlockAndClose(folderFd_);
}

}  // namespace kit
