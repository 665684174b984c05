// Runs a helper program (ImageMagick's convert) with a fixed argument
// list: no shell, so no file name is ever interpreted as a command.
#pragma once

#include <string>
#include <vector>

namespace ChildProcess {

// Starts argv[0] (looked up in PATH) with the arguments; standard output is
// discarded. Returns the process id, or -1 when it could not start.
int start(const std::vector<std::string>& argv);
// Waits for a started process; its exit status, or -1 on failure.
int wait(int pid);
// start + wait.
int run(const std::vector<std::string>& argv);

}  // namespace ChildProcess
