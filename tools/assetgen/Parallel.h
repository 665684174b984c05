// A small pool of threads for the generator's independent jobs: each thread
// takes the next job number until none is left, so long and short jobs
// share the threads evenly.
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <thread>
#include <vector>

namespace Parallel {

// Runs work(0..count-1) on `workers` threads and waits for them all.
inline void forEach(std::size_t count, int workers, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> threads;
    for (int w = 0; w < workers; ++w) {
        threads.emplace_back([&]() {
            for (std::size_t i = next++; i < count; i = next++) {
                work(i);
            }
        });
    }
    for (std::thread& t : threads) {
        t.join();
    }
}

}  // namespace Parallel
