// The headless backend, for tests and benchmarks: the screen in memory,
// scripted keyboard and joypads, every sound call recorded, a clock that
// never waits. It also watches the kit's work for the tests: the log's
// lines since start, a quit asked while a given file loads, and the image
// cuts while a test records them. One per program, as the kit is; the
// controls in Headless.h reach it.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "kit/backend/Backend.h"
#include "support/headless/Headless.h"
#include "support/headless/HeadlessClock.h"
#include "support/headless/HeadlessInput.h"
#include "support/headless/HeadlessVideo.h"
#include "support/headless/RecordedSound.h"

namespace kit {

class HeadlessBackend final : public KitWatch, public CutWatch {
public:
    static HeadlessBackend& instance();

    Backend& parts() { return backend_; }

    HeadlessClock clock;
    HeadlessVideo video;
    HeadlessInput input;
    RecordedSound sound;

    const Surface* backBuffer() const { return backBuffer_; }
    const ImageStore* images() const { return images_; }
    const std::vector<std::string>& logLines() const { return logLines_; }
    void takeLock(bool on) { backend_.takesLock = on; }
    void quitWhileLoading(const std::string& part) { quitWhileLoading_ = part; }
    void recordCuts(bool on) { backend_.cutWatch = on ? this : nullptr; }
    const std::set<headless::CutCall>& cuts() const { return cuts_; }

    // KitWatch
    void line(const std::string& text) override;
    void attached(const Surface& backBuffer, const ImageStore& images) override;
    void starting() override;
    void ended() override;
    void fileLoaded(const char* path) override;
    // CutWatch
    void imageCut(int image, int x, int y, int w, int h, int blendMode, int parameter) override;

private:
    HeadlessBackend() = default;

    // The log keeps the first lines only, so that a fault repeated every
    // frame cannot grow it without end.
    static constexpr std::size_t kMaxLogLines = 10000;

    Backend backend_{video, input, sound, clock, false, this, nullptr};
    const Surface* backBuffer_ = nullptr;
    const ImageStore* images_ = nullptr;
    std::vector<std::string> logLines_;
    std::string quitWhileLoading_;
    std::set<headless::CutCall> cuts_;
};

}  // namespace kit
