#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <functional>
#include <string>

#include "kit/Kit.h"
#include "kit/backend/Backend.h"
#include "kit/base/KitConfig.h"
#include "kit/core/NoBackend.h"
#include "kit/files/FileWrite.h"
#include "kit/files/InstanceLock.h"
#include "kit/picture/ColourDepth.h"
#include "kit/sdl/SdlBackend.h"
#include "kit/sdl/SignalWatch.h"
#include "support/ChildProcess.h"
#include "support/HeadlessKit.h"
#include "support/headless/Headless.h"

namespace {

// Hands the SDL backend to the kit, as the program's entry point does.
void useSdl() {
    static kit::SdlBackend sdl;
    kit::useBackend(sdl.parts());
}

bool logHas(const std::string& part) {
    for (const std::string& line : kit::headless::logLines()) {
        if (line.find(part) != std::string::npos) {
            return true;
        }
    }
    return false;
}

TEST(KitLifecycle, SetUpAppliesAtStartAndEndReturnsToTheDefaults) {
    test::HeadlessKit fixture(false);
    kit::setScreenMode(160, 120, 32, 60);
    ASSERT_EQ(kit::start(), 0);
    EXPECT_TRUE(kit::isStarted());
    EXPECT_EQ(kit::headless::screenWidth(), 160);
    EXPECT_EQ(kit::headless::screenHeight(), 120);
    EXPECT_EQ(kit::setScreenMode(640, 480, 32, 60), -1) << "the screen mode is fixed while started";
    kit::end();
    EXPECT_FALSE(kit::isStarted());
    ASSERT_EQ(kit::start(), 0);
    EXPECT_EQ(kit::headless::screenWidth(), 320);
    EXPECT_EQ(kit::headless::screenHeight(), 240);
    kit::end();
    kit::end();  // a second end is harmless
}

TEST(KitLifecycle, MessagesReportQuitUntilTheEnd) {
    test::HeadlessKit fixture;
    EXPECT_EQ(kit::processMessages(), 0);
    kit::headless::requestQuit();
    EXPECT_EQ(kit::processMessages(), -1);
    EXPECT_EQ(kit::processMessages(), -1);
    kit::end();
    EXPECT_EQ(kit::processMessages(), -1) << "a kit that is not started has nothing to run";
    fixture.start();
    EXPECT_EQ(kit::processMessages(), 0) << "a new start forgets the old quit";
}

TEST(KitLifecycle, HeadlessClockIsSetByTestsAndAdvancedByWaits) {
    test::HeadlessKit fixture;
    kit::headless::setTickCount(1000);
    EXPECT_EQ(kit::tickCount(), 1000u);
    kit::waitMilliseconds(250);
    EXPECT_EQ(kit::tickCount(), 1250u);
    kit::waitMilliseconds(-5);
    EXPECT_EQ(kit::tickCount(), 1250u);
    kit::headless::setTickCount(0xFFFFFFF0u);
    kit::waitMilliseconds(32);
    EXPECT_EQ(kit::tickCount(), 0x10u) << "the count wraps like a 32-bit tick count";
}

// A video part that opens at once and counts its presents.
class CountingVideo final : public kit::VideoBackend {
public:
    void catchQuitSignals() override {}
    bool open(const kit::KitConfig&, kit::KitLog&, std::string&) override { return true; }
    void close(kit::KitLog&) override {}
    void present(const kit::Surface&) override { ++presents; }
    bool processMessages() override { return false; }
    bool checkQuit() override { return false; }
    bool hasFocus() const override { return true; }
    int presents = 0;
};

// The backend is handed over before start and stays until the end: one
// handed over while the kit runs changes nothing, one after the end serves
// the next start.
TEST(KitLifecycle, TheBackendCannotChangeWhileTheKitRuns) {
    test::HeadlessKit fixture;
    CountingVideo video;
    kit::NoInput input;
    kit::NoSound sound;
    kit::SystemClock clock;
    kit::Backend other{video, input, sound, clock, false};
    kit::useBackend(other);
    kit::present();
    EXPECT_EQ(kit::headless::presentCount(), 1);
    EXPECT_EQ(video.presents, 0);
    EXPECT_EQ(kit::processMessages(), 0);
    kit::end();
    kit::useBackend(other);
    ASSERT_EQ(kit::start(), 0);
    kit::present();
    EXPECT_EQ(video.presents, 1);
    EXPECT_EQ(kit::headless::presentCount(), 1);
    kit::end();
    kit::headless::use();
}

TEST(KitLifecycle, PresentShowsTheBackBufferAndClearBlackensIt) {
    test::HeadlessKit fixture;
    ASSERT_TRUE(test::writeBmp("dot.bmp", 1, 1, {0x808080}));
    int dot = kit::loadImage("dot.bmp");
    kit::drawImage(5, 7, dot, true);
    kit::present();
    kit::clearScreen();
    EXPECT_EQ(kit::headless::presentCount(), 1);
    EXPECT_EQ(kit::headless::presentedFrame().at(7 * 320 + 5), 0x808080u);
    EXPECT_EQ(kit::headless::pixel(5, 7), 0u);
}

TEST(KitLifecycle, ReducedColourDepthShowsInThePresentedPicture) {
    struct Case {
        int bits;
        std::uint32_t in;
        std::uint32_t shown;
    };
    const Case cases[] = {
        {32, 0x123456, 0x123456}, {16, 0x123456, 0x103452},  // 5-6-5, high bits repeated into the low ones
        {16, 0xFFFFFF, 0xFFFFFF}, {8, 0x123456, 0x002455},   // 3-3-2
        {8, 0xFFFFFF, 0xFFFFFF},  {8, 0x1F1F3F, 0x000000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bits << " bits, colour " << std::hex << c.in);
        test::HeadlessKit fixture(false);
        kit::setScreenMode(320, 240, c.bits, 60);
        fixture.start();
        ASSERT_TRUE(test::writeBmp("dot.bmp", 1, 1, {c.in}));
        kit::drawImage(0, 0, kit::loadImage("dot.bmp"), false);
        kit::present();
        EXPECT_EQ(kit::headless::presentedFrame().at(0), c.shown);
        EXPECT_EQ(kit::headless::pixel(0, 0), c.in) << "the back buffer keeps full colour";
    }
}

TEST(KitLifecycle, LogFileHoldsTheStartFactsFailuresAndFrameCount) {
    {
        test::HeadlessKit fixture(false);
        kit::setLogging(1);
        fixture.start();
        EXPECT_EQ(kit::loadImage("image/none.bmp"), -1);
        kit::present();
        kit::present();
        kit::end();
        std::string log = test::readFile("Log.txt");
        for (const char* part :
             {"renderer:", "pacing:", "image/none.bmp: cannot open", "frames presented: 2"}) {
            EXPECT_NE(log.find(part), std::string::npos) << "Log.txt lacks: " << part << "\n" << log;
        }
    }
    {
        test::HeadlessKit fixture;
        kit::logLine("only in memory");
        EXPECT_TRUE(logHas("only in memory"));
        kit::end();
        EXPECT_TRUE(test::readFile("Log.txt").empty()) << "no Log.txt while the switch is off";
    }
}

TEST(KitLifecycle, WholeNumberMagnification) {
    struct Case {
        double scale;
        int zoom;
    };
    for (const Case& c : {Case{2, 2}, Case{1, 1}, Case{0, 1}, Case{-3, 1}, Case{2.7, 2}, Case{0.5, 1}}) {
        kit::KitConfig config;
        config.windowScale = c.scale;
        EXPECT_EQ(config.zoom(), c.zoom) << "scale " << c.scale;
    }
}

TEST(InstanceLock, OnlyOneHolderAtATime) {
    test::HeadlessKit fixture(false);
    kit::InstanceLock first;
    kit::InstanceLock second;
    using Outcome = kit::InstanceLock::Outcome;
    ASSERT_EQ(first.acquire("lumbara.lock"), Outcome::Taken);
    EXPECT_EQ(second.acquire("lumbara.lock"), Outcome::HeldElsewhere);
    first.release();
    EXPECT_EQ(second.acquire("lumbara.lock"), Outcome::Taken);
    EXPECT_EQ(first.acquire("no-such-folder/lumbara.lock"), Outcome::Unavailable);
}

TEST(InstanceLock, ASecondStartWhileTheFirstHoldsTheLockFails) {
    test::HeadlessKit fixture(false);
    kit::headless::useInstanceLock(true);
    ASSERT_EQ(kit::start(), 0);
    kit::InstanceLock other;
    EXPECT_EQ(other.acquire("lumbara.lock"), kit::InstanceLock::Outcome::HeldElsewhere)
        << "the running kit holds the lock";
    kit::end();
    ASSERT_EQ(other.acquire("lumbara.lock"), kit::InstanceLock::Outcome::Taken) << "end gives the lock back";

    kit::headless::useInstanceLock(true);
    testing::internal::CaptureStderr();
    EXPECT_EQ(kit::start(), -1);
    std::string message = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(kit::isStarted());
    EXPECT_NE(message.find("already running"), std::string::npos) << message;
}

// The lock holds on the folder, whatever becomes of the lock file under the
// holder: a second holder (an opening of its own, as a second copy makes)
// is refused until the first lets go.
TEST(InstanceLock, TheFolderStaysLockedWhateverBecomesOfTheLockFile) {
    struct Case {
        const char* what;
        std::function<void()> before;  // before the first holder takes the lock
        std::function<void()> after;   // while the first holds it
    };
    auto none = [] {};
    const Case cases[] = {
        {"the lock file deleted", none, [] { std::remove("lumbara.lock"); }},
        {"the lock file replaced", none,
         [] {
             std::remove("lumbara.lock");
             ASSERT_TRUE(test::writeFile("lumbara.lock", ""));
         }},
        {"no lock file can be made (a dangling link in its place)",
         [] { ASSERT_EQ(::symlink("no-such-folder/lumbara.lock", "lumbara.lock"), 0); }, none},
        {"a link to the folder itself in the lock file's place",
         [] { ASSERT_EQ(::symlink(".", "lumbara.lock"), 0); }, none},
    };
    using Outcome = kit::InstanceLock::Outcome;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::HeadlessKit fixture(false);
        kit::InstanceLock first;
        kit::InstanceLock second;
        c.before();
        ASSERT_EQ(first.acquire("lumbara.lock"), Outcome::Taken);
        c.after();
        EXPECT_EQ(second.acquire("lumbara.lock"), Outcome::HeldElsewhere);
        first.release();
        EXPECT_EQ(second.acquire("lumbara.lock"), Outcome::Taken);
    }
}

// A copy that cannot write the folder (another user's folder; without root,
// a folder and lock file without write permission) locks it all the same:
// the lock file it found there deleted under it, a copy that can write the
// folder is still refused. A copy that died leaves no lock.
TEST(InstanceLock, AHolderThatCannotWriteTheFolderKeepsItAndADeadOneLeavesNone) {
    test::HeadlessKit fixture(false);
    ASSERT_TRUE(test::writeFile("lumbara.lock", "")) << "left by an earlier run";
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chmod(".", 0755), 0) << "the other user may enter the folder";
    }
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    test::ChildProcess holder = test::startChild([&] {
        constexpr uid_t kNobody = 65534;
        bool readOnly = root ? ::setgroups(0, nullptr) == 0 && ::setresgid(kNobody, kNobody, kNobody) == 0 &&
                                   ::setresuid(kNobody, kNobody, kNobody) == 0
                             : ::chmod("lumbara.lock", 0444) == 0 && ::chmod(".", 0555) == 0;
        kit::InstanceLock lock;
        char said = readOnly && lock.acquire("lumbara.lock") == kit::InstanceLock::Outcome::Taken ? 'y' : 'n';
        ssize_t ignored = ::write(ready[1], &said, 1);
        (void)ignored;
        for (;;) {
            ::pause();
        }
    });
    ::close(ready[1]);
    char said = 0;
    ASSERT_EQ(::read(ready[0], &said, 1), 1);
    ::close(ready[0]);
    ASSERT_EQ(said, 'y') << "the holder that cannot write the folder did not take the lock";
    ASSERT_EQ(::chmod(".", 0755), 0);
    ASSERT_EQ(std::remove("lumbara.lock"), 0);
    kit::InstanceLock second;
    EXPECT_EQ(second.acquire("lumbara.lock"), kit::InstanceLock::Outcome::HeldElsewhere);
    holder.kill(SIGKILL);
    EXPECT_EQ(second.acquire("lumbara.lock"), kit::InstanceLock::Outcome::Taken)
        << "the lock of a copy that died is gone";
}

// Standard error a pipe whose reader has gone: once the program's signals
// are set up, a message there is dropped and the program goes on, instead
// of dying of SIGPIPE at the first one.
TEST(KitLifecycle, MessagesToAStandardErrorNobodyReadsAreDropped) {
    test::ChildOutcome out = test::runChild([] {
        int ends[2];
        if (::pipe(ends) != 0 || ::dup2(ends[1], STDERR_FILENO) < 0) {
            return 2;
        }
        ::close(ends[0]);
        ::close(ends[1]);
        useSdl();
        kit::catchQuitSignals();
        kit::report("first message");
        kit::report("second message");
        return 0;
    });
    EXPECT_TRUE(out.exited) << "ended by signal " << out.signal;
    EXPECT_EQ(out.code, 0) << out.output;
}

// A file-size limit (ulimit -f): once the program's signals are set up, a
// write past it fails and says why, and the program goes on; the limit's
// signal would otherwise end it in the middle of a save, or at the first
// line of its log.
TEST(KitLifecycle, AWritePastTheFileSizeLimitFailsAndTheProgramGoesOn) {
    test::HeadlessKit folder(false);
    test::ChildOutcome out = test::runChild([] {
        useSdl();
        kit::catchQuitSignals();
        rlimit limit{16, 16};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        std::string why;
        if (kit::writeFileAtomically("setting.ini", std::string(100, 'x'), &why)) {
            test::childFault("the write past the limit succeeded");
        }
        std::printf("why: %s\n", why.c_str());
        return test::childFaults() == 0 ? 0 : 1;
    });
    EXPECT_TRUE(out.exited) << "ended by signal " << out.signal;
    EXPECT_EQ(out.code, 0) << out.output;
    EXPECT_EQ(test::linesWith(out.output, "why: cannot write setting.ini.tmp: File too large"), 1)
        << out.output;
}

// Standard streams that whoever started the program closed (`lumbara
// <&- >&- 2>&-`): the program opens them on /dev/null before anything else,
// so a message for standard error goes nowhere; without that, the signal
// pipe took their numbers and a message written to standard error was read
// as a quit signal. The child closes its output too, so it answers by its
// exit code: 3 when the message was read as a signal, 4 when standard error
// is not /dev/null.
TEST(KitLifecycle, ClosedStandardStreamsAreOpenedOnDevNull) {
    for (int closed : {1, 2, 3}) {
        test::ChildOutcome out = test::runChild([closed] {
            for (int fd = STDERR_FILENO; fd > STDERR_FILENO - closed; --fd) {
                ::close(fd);
            }
            kit::SignalWatch::install();
            std::atomic<int> signals{0};
            kit::SignalWatch watch;
            watch.start([&signals] { ++signals; });
            kit::report("a message on a closed standard error");
            ::usleep(100000);
            watch.stop();
            struct stat error {};
            struct stat null {};
            bool devNull = ::fstat(STDERR_FILENO, &error) == 0 && ::stat("/dev/null", &null) == 0 &&
                           S_ISCHR(error.st_mode) && error.st_rdev == null.st_rdev;
            return signals.load() != 0 ? 3 : devNull ? 0 : 4;
        });
        EXPECT_TRUE(out.exited) << closed << " streams closed: ended by signal " << out.signal;
        EXPECT_EQ(out.code, 0) << closed << " streams closed";
    }
}

// A disk that does not answer: while it hangs, a flush to it waits. This
// test program's own fsync takes the place of the C library's for the kit's
// saves.
std::atomic<bool> diskHangs{false};

}  // namespace

extern "C" int fsync(int fd) {
    while (diskHangs.load()) {
        ::sleep(1);
    }
    return static_cast<int>(::syscall(SYS_fsync, fd));
}

namespace {

// A quit signal that the program cannot act on (it is stuck, here in a
// sleep, or in a save to a disk that does not answer) ends it 5 s later,
// with code 1 and one line that says so and names what held it up, also
// when it was started with the quit signals and the alarm blocked. An
// alarm from outside, with no quit asked, does what it does to any program:
// it ends it, or nothing when it was ignored.
TEST(KitLifecycle, AQuitThatCannotBeActedOnEndsTheProgramSecondsLater) {
    struct Case {
        const char* what;
        int sent;
        bool blocked;  // the launcher blocked the signal sent and SIGALRM
        bool alarmIgnored;
        int stuckSeconds;  // in a sleep, or, when saving, in a save
        bool saving;
        int signal;        // the signal that ends the child, or 0
        int code;          // its exit code otherwise
        const char* says;  // how its line ends
    };
    const char* const kNothingNoted = "(it was held up outside the display and the saves); ending now";
    const Case cases[] = {
        {"SIGTERM, then stuck", SIGTERM, false, false, 15, false, 0, 1, kNothingNoted},
        {"SIGTERM, blocked at the start, then stuck", SIGTERM, true, false, 15, false, 0, 1, kNothingNoted},
        {"SIGTERM, then a save to a disk that does not answer", SIGTERM, false, false, 15, true, 0, 1,
         "(it was waiting for the disk, saving the rankings or settings); ending now"},
        {"an outside SIGALRM", SIGALRM, false, false, 1, false, SIGALRM, 0, ""},
        {"an outside SIGALRM, ignored", SIGALRM, false, true, 1, false, 0, 0, ""},
    };
    // The save's folder, which the children share.
    test::HeadlessKit fixture(false);
    for (const Case& c : cases) {
        test::ChildOutcome out = test::runChild([&c] {
            if (c.blocked) {
                sigset_t blocked;
                sigemptyset(&blocked);
                sigaddset(&blocked, c.sent);
                sigaddset(&blocked, SIGALRM);
                pthread_sigmask(SIG_BLOCK, &blocked, nullptr);
            }
            if (c.alarmIgnored) {
                std::signal(SIGALRM, SIG_IGN);
            }
            useSdl();
            kit::catchQuitSignals();
            ::raise(c.sent);
            if (c.saving) {
                diskHangs = true;
                kit::writeFileAtomically("setting.ini", "[Window]\n");
                return 0;
            }
            // Stuck (for longer than the program's grace, after a quit);
            // sleep ends early at each signal, so it is counted in steps.
            for (int second = 0; second < c.stuckSeconds; ++second) {
                ::sleep(1);
            }
            return 0;
        });
        if (c.signal != 0) {
            EXPECT_FALSE(out.exited) << c.what;
            EXPECT_EQ(out.signal, c.signal) << c.what;
            continue;
        }
        EXPECT_TRUE(out.exited) << c.what << ": ended by signal " << out.signal;
        EXPECT_EQ(out.code, c.code) << c.what << "\n" << out.output;
        EXPECT_EQ(test::linesWith(out.output, "lumbara: the program could not end in time"), c.code)
            << c.what;
        if (c.code != 0) {
            EXPECT_EQ(test::linesWith(out.output, c.says), 1) << c.what << "\n" << out.output;
        }
    }
}

}  // namespace
