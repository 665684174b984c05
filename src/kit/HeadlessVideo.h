// The headless screen: presents are kept in memory, nothing is shown and
// nothing waits. For tests and benchmarks.
#pragma once

#include <cstdint>
#include <vector>

#include "kit/Surface.h"

namespace kit {

class HeadlessVideo {
public:
    // Forgets earlier frames and quit requests.
    void reset();
    // Keeps a copy of the back buffer as the colour depth shows it.
    void present(const Surface& screen, int colourBits);
    const std::vector<std::uint32_t>& frame() const { return frame_; }
    long presentCount() const { return presents_; }
    void requestQuit() { quit_ = true; }
    bool quitRequested() const { return quit_; }

private:
    std::vector<std::uint32_t> frame_;
    long presents_ = 0;
    bool quit_ = false;
};

}  // namespace kit
