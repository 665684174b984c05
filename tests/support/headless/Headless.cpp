/*
 * Forwards each test control to the single HeadlessBackend, whose clock, video, input and sound
 * members hold the state. Screen and image queries read the back buffer and image store the kit
 * attached. Before that attachment they report 0.
 */
#include "support/headless/Headless.h"

#include "kit/Kit.h"
#include "kit/picture/ImageStore.h"
#include "support/headless/HeadlessBackend.h"

namespace kit::headless {

namespace {

// Clock units per millisecond, so the clock counts nanoseconds.
constexpr std::int64_t kMillisecond = 1000000;

HeadlessBackend& backend() { return HeadlessBackend::instance(); }

}  // namespace

// Passes the backend's Backend bundle to the kit.
void use() { useBackend(backend().parts()); }

std::uint32_t pixel(int x, int y) {
    const Surface* screen = backend().backBuffer();
    // No screen, an out-of-range coordinate and a black pixel all read as 0.
    if (screen == nullptr || x < 0 || y < 0 || x >= screen->width() || y >= screen->height()) {
        return 0;
    }
    return screen->at(x, y);
}
const std::vector<std::uint32_t>& presentedFrame() { return backend().video.frame(); }
// Both sizes are 0 until a back buffer is attached.
int screenWidth() { return backend().backBuffer() != nullptr ? backend().backBuffer()->width() : 0; }
int screenHeight() { return backend().backBuffer() != nullptr ? backend().backBuffer()->height() : 0; }
long presentCount() { return backend().video.presentCount(); }
// Reports 0 until the kit has attached its image store.
std::size_t liveImageHandles() { return backend().images() != nullptr ? backend().images()->liveCount() : 0; }

void requestQuit() { backend().video.requestQuit(); }
void requestQuitWhileLoading(const std::string& part) { backend().quitWhileLoading(part); }

void recordCuts(bool on) { backend().recordCuts(on); }
const std::set<CutCall>& cutCalls() { return backend().cuts(); }

void useInstanceLock(bool on) { backend().takeLock(on); }

void setKey(int code, bool down) { backend().input.setKey(code, down); }
void releaseAllKeys() { backend().input.releaseAllKeys(); }
void setJoypad(int id, bool present, bool answers) { backend().input.setPad(id, present, answers); }
void setJoypadMask(int id, int mask) { backend().input.setMask(id, mask); }
void setJoypadSlots(int slots) { backend().input.setSlots(slots); }

// The value is widened to 64 bits before multiplying, so 4294967295 ms gives 4294967295000000
// without overflow.
void setTickCount(std::uint32_t ms) { backend().clock.set(static_cast<std::int64_t>(ms) * kMillisecond); }

const std::vector<SoundCall>& soundCalls() { return backend().sound.calls(); }
void clearSoundCalls() { backend().sound.clearCalls(); }
void setFailingSoundPath(const std::string& part) { backend().sound.setFailingPath(part); }
// Only voices not started as loops fall silent.
void finishSound(int handle) { backend().sound.finish(handle); }
int soundVoicesPlaying(int handle) { return backend().sound.voicesPlaying(handle); }
int soundVolume(int handle) { return backend().sound.volume(handle); }

const std::vector<std::string>& logLines() { return backend().logLines(); }

}  // namespace kit::headless
