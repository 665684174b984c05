// One copy of the program at a time: an advisory lock (flock) on a lock
// file. The system drops the lock when the holder's process ends, however
// it ends, so a crash never leaves a stale lock. The lock belongs to the
// open file, so a second InstanceLock in the same process is refused too.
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

    // Takes the lock without waiting. The lock file is created when missing.
    // In a folder this process cannot write (an installed copy, a read-only
    // medium, another user's folder) an existing lock file is locked through
    // a read-only opening, and without one the folder itself is locked, so
    // that copies started there still see each other.
    Outcome acquire(const std::string& path);
    void release();

private:
    int fd_ = -1;
};

}  // namespace kit
