// The kit's sound operations, served by the backend chosen at start: SDL2_mixer
// or the headless record. Before start and after end every load gives -1 and
// every other operation does nothing.
#include "kit/Headless.h"
#include "kit/KitInternal.h"
#include "kit/MixerSound.h"
#include "kit/RecordedSound.h"

namespace kit {
namespace {

enum class SoundBackend { None, Mixer, Recorded };

SoundBackend active = SoundBackend::None;
bool streamingLoads = false;

MixerSound& mixer() {
    static MixerSound sound;
    return sound;
}

RecordedSound& recorded() {
    static RecordedSound sound;
    return sound;
}

}  // namespace

int loadSound(const char* path, int buffers) {
    switch (active) {
        case SoundBackend::Mixer:
            return mixer().load(path, buffers, streamingLoads);
        case SoundBackend::Recorded:
            return recorded().load(path, buffers);
        case SoundBackend::None:
            break;
    }
    return -1;
}

void setStreamingLoads(bool streaming) {
    if (active == SoundBackend::None) {
        return;
    }
    streamingLoads = streaming;
    if (active == SoundBackend::Recorded) {
        recorded().setStreaming(streaming);
    }
}

void setSoundVolume(int volume, int handle) {
    switch (active) {
        case SoundBackend::Mixer:
            mixer().setVolume(volume, handle);
            break;
        case SoundBackend::Recorded:
            recorded().setVolume(volume, handle);
            break;
        case SoundBackend::None:
            break;
    }
}

void playSound(int handle, PlayType type) {
    switch (active) {
        case SoundBackend::Mixer:
            mixer().play(handle, type);
            break;
        case SoundBackend::Recorded:
            recorded().play(handle, type);
            break;
        case SoundBackend::None:
            break;
    }
}

void stopSound(int handle) {
    switch (active) {
        case SoundBackend::Mixer:
            mixer().stop(handle);
            break;
        case SoundBackend::Recorded:
            recorded().stop(handle);
            break;
        case SoundBackend::None:
            break;
    }
}

bool isSoundPlaying(int handle) {
    switch (active) {
        case SoundBackend::Mixer:
            return mixer().isPlaying(handle);
        case SoundBackend::Recorded:
            return recorded().isPlaying(handle);
        case SoundBackend::None:
            break;
    }
    return false;
}

namespace detail {

void startSound(Backend backend) {
    endSound();
    if (backend == Backend::Headless) {
        recorded().reset();
        active = SoundBackend::Recorded;
    } else {
        // Without any device the mixer stays closed: every load gives -1 and
        // the game goes on in silence.
        mixer().open();
        active = SoundBackend::Mixer;
    }
}

void endSound() {
    mixer().close();
    recorded().setFailingPath("");
    active = SoundBackend::None;
    streamingLoads = false;
}

}  // namespace detail

namespace headless {

const std::vector<SoundCall>& soundCalls() { return recorded().calls(); }
void clearSoundCalls() { recorded().clearCalls(); }
void setFailingSoundPath(const std::string& part) { recorded().setFailingPath(part); }
void finishSound(int handle) { recorded().finish(handle); }
int soundVoicesPlaying(int handle) { return recorded().voicesPlaying(handle); }
int soundVolume(int handle) { return recorded().volume(handle); }

}  // namespace headless
}  // namespace kit
