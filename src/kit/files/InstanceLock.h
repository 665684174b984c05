// One copy of the program at a time: advisory locks (flock) on the lock
// file's folder and on the lock file. The folder's lock holds whatever
// becomes of the file (deleted, replaced or never made, under a running
// copy); the file's lock is also seen by copies that lock only the file.
// The system drops the locks when the holder's process ends, however it
// ends, so a crash never leaves a stale lock. A lock belongs to the open
// file, so a second InstanceLock in the same process is refused too.
#pragma once

#include <string>

namespace kit {

class InstanceLock {
public:
    enum class Outcome {
        Taken,
        HeldElsewhere,  // another copy holds it
        Unavailable,    // nothing here could be locked; no copy is refused
    };

    InstanceLock() = default;
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // Takes the lock without waiting: the folder, and the lock file, which
    // is created when missing. Refused when another holder has either. In a
    // folder this process cannot write (an installed copy, a read-only
    // medium, another user's folder) an existing lock file is locked through
    // a read-only opening, and without one the folder's lock stands alone;
    // where the folder cannot be locked (a folder this process cannot read)
    // the file's lock stands alone.
    Outcome acquire(const std::string& path);
    void release();

private:
    int fd_ = -1;
    int folderFd_ = -1;
};

}  // namespace kit
