// The tests' forked children (tests/support/ChildProcess): a child that runs
// until it is killed must not outlive a test that stops early.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "support/ChildProcess.h"

namespace {

// Set by stopEarlyWithAChildRunning: EXPECT_FATAL_FAILURE's statement may
// not touch the test's own variables.
pid_t startedChild = -1;

// Starts a child that waits to be killed, then fails an ASSERT before the
// kill, as a test whose check fails does.
void stopEarlyWithAChildRunning() {
    test::ChildProcess child = test::startChild([] {
        for (;;) {
            ::pause();
        }
    });
    startedChild = child.pid();
    ASSERT_TRUE(false) << "a check fails before the kill";
    child.kill(SIGTERM);
}

TEST(ChildProcess, AChildIsKilledAndReapedWhenTheTestStopsEarly) {
    EXPECT_FATAL_FAILURE(stopEarlyWithAChildRunning(), "a check fails before the kill");
    ASSERT_GT(startedChild, 0);
    // Reaped: no such child is left, running or a zombie.
    errno = 0;
    pid_t waited = ::waitpid(startedChild, nullptr, WNOHANG);
    int error = errno;
    if (waited == 0) {
        ::kill(startedChild, SIGKILL);
        ::waitpid(startedChild, nullptr, 0);
    }
    EXPECT_EQ(waited, -1) << "the child outlived the test that started it";
    EXPECT_EQ(error, ECHILD);
}

}  // namespace
