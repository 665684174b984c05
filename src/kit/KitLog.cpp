/*
 * Keeps lines in memory up to a cap and, after begin opens a file, also writes each line there,
 * flushed at once; end or the destructor closes it.
 */
#include "kit/KitLog.h"

namespace kit {

KitLog::~KitLog() { end(); }

bool KitLog::begin(bool toFile, const char* path) {
    end();
    lines_.clear();
    if (toFile) {
        file_ = std::fopen(path, "w");
        return file_ != nullptr;
    }
    return true;
}

void KitLog::line(const std::string& text) {
    if (lines_.size() < kMaxLines) {
        lines_.push_back(text);
    }
    if (file_ != nullptr) {
        std::fprintf(file_, "%s\n", text.c_str());
        std::fflush(file_);
    }
}

void KitLog::end() {
    if (file_ != nullptr) {
        std::fclose(file_);
        file_ = nullptr;
    }
}

}  // namespace kit
