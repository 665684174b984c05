#include "kit/files/KitLog.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kit {

bool KitLog::begin(bool toFile, const char* path) {
    std::lock_guard<std::mutex> hold(mutex_);
    file_.reset();
    if (!toFile) {
        return true;
    }
    // O_NONBLOCK: a FIFO in the log's place without a reader fails at once
    // instead of holding up the start. Only a plain file or a device such as
    // /dev/null is written; a pipe could block or end the game later.
    int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
    if (fd < 0) {
        return false;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !(S_ISREG(info.st_mode) || S_ISCHR(info.st_mode))) {
        ::close(fd);
        return false;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    file_.reset(::fdopen(fd, "w"));
    if (file_ == nullptr) {
        ::close(fd);
    }
    return file_ != nullptr;
}

void KitLog::line(const std::string& text) {
    std::lock_guard<std::mutex> hold(mutex_);
    if (sink_ != nullptr) {
        sink_->line(text);
    }
    if (file_ != nullptr) {
        std::fprintf(file_.get(), "%s\n", text.c_str());
        std::fflush(file_.get());
    }
}

void KitLog::report(const std::string& text) {
    std::fprintf(stderr, "lumbara: %s\n", text.c_str());
    line(text);
}

void KitLog::setSink(LogSink* sink) {
    std::lock_guard<std::mutex> hold(mutex_);
    sink_ = sink;
}

void KitLog::end() {
    std::lock_guard<std::mutex> hold(mutex_);
    file_.reset();
}

}  // namespace kit
