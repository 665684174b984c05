// The headless screen: presents are kept in memory, nothing is shown and
// nothing waits. For tests and benchmarks.
#pragma once

#include <cstdint>
#include <vector>

#include "kit/backend/VideoBackend.h"

namespace kit {

class HeadlessVideo final : public VideoBackend {
public:
    // Quit signals end the program as usual: tests run many at once.
    void catchQuitSignals() override {}
    // Forgets earlier frames and quit requests; never fails.
    bool open(const KitConfig& config, KitLog& log, std::string& error) override;
    void close(KitLog& log) override;
    // Keeps a copy of the back buffer as the colour depth shows it.
    void present(const Surface& screen) override;
    bool processMessages() override { return quit_; }
    bool checkQuit() override { return quit_; }
    bool hasFocus() const override { return true; }

    const std::vector<std::uint32_t>& frame() const { return frame_; }
    long presentCount() const { return presents_; }
    void requestQuit() { quit_ = true; }

private:
    std::vector<std::uint32_t> frame_;
    int colourBits_ = 32;
    long presents_ = 0;
    bool quit_ = false;
};

}  // namespace kit
