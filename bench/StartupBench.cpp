// Start-up and memory of the whole game on the headless kit, in a copy of
// the runtime folder:
// - StartToNowLoading: from the start of the entry function to the first
//   presented frame ("Now Loading..."): settings read, kit started, the 28
//   images loaded and the frame drawn and shown. The headless kit does not
//   sleep, so the entry function's 250 ms wait is left out (add it).
// - WholeGameMemory: the game's run (sounds loaded, then every scene for a
//   while with random keys); "peak RSS MB" is the process's peak resident
//   memory, "frames/s" the rate of those frames.
//
//   build/bench/StartupBench
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdint>

#include "kit/Kit.h"
#include "scenes/SceneFactory.h"
#include "shell/Application.h"
#include "shell/Sound.h"
#include "support/HeadlessKit.h"
#include "support/headless/Headless.h"

namespace {

void BM_StartToNowLoading(benchmark::State& state) {
    // A copy of the runtime folder as the working directory, removed at the end.
    test::HeadlessKit folder(false, test::GameFiles::Copy);
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        readWindowSettings();
        {
            Application app(createScene);
            auto shown = std::chrono::steady_clock::now();
            if (kit::headless::presentCount() != 1) {
                state.SkipWithError("\"Now Loading...\" was not presented");
            }
            state.SetIterationTime(std::chrono::duration<double>(shown - start).count());
        }
        kit::end();
    }
}
BENCHMARK(BM_StartToNowLoading)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_WholeGameMemory(benchmark::State& state) {
    static const int kScenes[] = {0, 1, 3, 2, 4, 5};
    test::HeadlessKit folder(false, test::GameFiles::Copy);
    readWindowSettings();
    Application app(createScene);
    loadSounds();
    std::uint32_t random = 1;
    long frame = 0;
    for (auto _ : state) {
        if (frame % 600 == 0) {
            app.sceneRequest = kScenes[(frame / 600) % 6];
        }
        for (kit::KeyCode key : kit::kKeyCodes) {
            random = random * 1103515245u + 12345u;
            kit::headless::setKey(key, ((random >> 16) & 7) == 0);
        }
        app.runFrame();
        ++frame;
    }
    struct rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    state.counters["peak RSS MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    state.counters["frames/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WholeGameMemory)->Iterations(36000);

}  // namespace
