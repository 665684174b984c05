// The kit's log: every line is kept in memory (the tests read it) and, while
// the log switch is on, written to "Log.txt" in the working directory and
// flushed at once, so the file is complete even after a crash.
//
// Lines may come from two threads at once: the frame loop's, and the one
// on which Xlib reports the loss of the display (it may be the thread that
// wakes the frame loop after a quit signal). Each line is kept and written
// whole, one after the other.
#pragma once

#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace kit {

class KitLog {
public:
    // Forgets earlier lines; with toFile, (re)creates the file at path.
    // false when the file cannot be created (the memory log still works).
    bool begin(bool toFile, const char* path);
    void line(const std::string& text);
    // Closes the file; the lines stay readable until the next begin.
    void end();
    // The lines so far; read while no other thread writes.
    const std::vector<std::string>& lines() const { return lines_; }

private:
    struct FileClose {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    // The memory log keeps the first lines only, so a fault repeated every
    // frame cannot grow it without end.
    static constexpr std::size_t kMaxLines = 10000;
    std::mutex mutex_;
    std::vector<std::string> lines_;
    std::unique_ptr<std::FILE, FileClose> file_;
};

}  // namespace kit
