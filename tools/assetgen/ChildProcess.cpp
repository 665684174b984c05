/*
 * Starts helper programs through posix_spawnp with an explicit argument vector and waits for their
 * exit status. run chains the two, so a spawn failure's -1 is rejected by wait's pid check and
 * comes back as -1.
 */
#include "ChildProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>

extern char** environ;

namespace ChildProcess {

int start(const std::vector<std::string>& argv) {
    if (argv.empty()) {
        return -1;
    }
    std::vector<char*> args;
    for (const std::string& a : argv) {
        // The pointers borrow the strings' buffers; argv outlives the spawn call, so they stay
        // valid for it.
        args.push_back(const_cast<char*>(a.c_str()));
    }
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Descriptor 1 is reopened on /dev/null in the child only; standard error stays inherited.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return rc == 0 ? static_cast<int>(pid) : -1;
}

int wait(int pid) {
    if (pid <= 0) {
        return -1;
    }
    int status = 0;
    // A wait cut short by a signal is retried; any other waitpid error gives -1.
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            return -1;
        }
    }
    // A child killed by a signal has no exit code and also reports -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int run(const std::vector<std::string>& argv) { return wait(start(argv)); }

}  // namespace ChildProcess
