// One copy of the program at a time: an advisory lock (flock) on a lock
// file. The system drops the lock when the holder's process ends, however
// it ends, so a crash never leaves a stale lock. The lock belongs to the
// open file, so a second InstanceLock in the same process is refused too.
#pragma once

#include <string>

namespace kit {

class InstanceLock {
public:
    InstanceLock() = default;
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // Creates the file when missing and takes the lock without waiting;
    // false when another holder has it or the file cannot be opened.
    bool acquire(const std::string& path);
    void release();
    bool held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

}  // namespace kit
