// The kit's log: while the log switch is on, every line is written to
// "Log.txt" in the working directory and flushed at once, so the file is
// complete even after a crash; a sink, when one is set, sees every line too.
// A report is a line that also goes to standard error, marked "lumbara: ".
//
// Lines may come from two threads at once: the frame loop's, and the one
// on which Xlib reports the loss of the display (it may be the thread that
// wakes the frame loop after a quit signal). Each line is written whole,
// one after the other.
#pragma once

#include <cstdio>
#include <memory>
#include <mutex>
#include <string>

namespace kit {

// Whoever wants to see the log's lines as they come (the headless backend
// keeps them for the tests).
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void line(const std::string& text) = 0;
};

class KitLog {
public:
    // With toFile, (re)creates the file at path; false when it cannot be
    // created (the sink still sees every line).
    bool begin(bool toFile, const char* path);
    void line(const std::string& text);
    // The line on standard error, "lumbara: " before it, and in the log.
    // Every line the program writes on standard error goes through here.
    void report(const std::string& text);
    // Closes the file.
    void end();
    // The sink that sees every line from now on; nullptr for none.
    void setSink(LogSink* sink);

private:
    struct FileClose {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    std::mutex mutex_;
    std::unique_ptr<std::FILE, FileClose> file_;
    LogSink* sink_ = nullptr;
};

}  // namespace kit
