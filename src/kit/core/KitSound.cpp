// The kit's sound operations, served by the backend handed over: SDL2_mixer
// or the headless record. Before start and after end they reach the silent
// backend: every load gives -1 and every other operation does nothing.
#include "kit/Kit.h"
#include "kit/core/KitState.h"

namespace kit {

using detail::kit;

int loadSound(const char* path, int buffers) {
    int handle = kit().sound().load(path, buffers);
    kit().fileLoaded(path);
    return handle;
}

void setStreamingLoads(bool streaming) { kit().sound().setStreaming(streaming); }

void setSoundVolume(int volume, int handle) { kit().sound().setVolume(volume, handle); }

void playSound(int handle, PlayType type) { kit().sound().play(handle, type); }

void stopSound(int handle) { kit().sound().stop(handle); }

bool isSoundPlaying(int handle) { return kit().sound().isPlaying(handle); }

}  // namespace kit
