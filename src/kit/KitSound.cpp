// The kit's sound operations, served by the backend chosen at start: SDL2_mixer
// or the headless record. Before start and after end they reach the silent
// backend: every load gives -1 and every other operation does nothing.
#include "kit/FileBytes.h"
#include "kit/Headless.h"
#include "kit/KitInternal.h"
#include "kit/KitState.h"

namespace kit {

using detail::kit;

std::string soundFileRefusal(const FileBytes& file) {
    return file.tooLarge() ? "larger than " + mebibytes(kMaxSoundFileBytes) : "missing, unreadable or empty";
}

int loadSound(const char* path, int buffers) {
    int handle = kit().sound().load(path, buffers);
    detail::noteLoad(path);
    return handle;
}

void setStreamingLoads(bool streaming) { kit().sound().setStreaming(streaming); }

void setSoundVolume(int volume, int handle) { kit().sound().setVolume(volume, handle); }

void playSound(int handle, PlayType type) { kit().sound().play(handle, type); }

void stopSound(int handle) { kit().sound().stop(handle); }

bool isSoundPlaying(int handle) { return kit().sound().isPlaying(handle); }

namespace headless {

const std::vector<SoundCall>& soundCalls() { return kit().recordedSound.calls(); }
void clearSoundCalls() { kit().recordedSound.clearCalls(); }
void setFailingSoundPath(const std::string& part) { kit().recordedSound.setFailingPath(part); }
void finishSound(int handle) { kit().recordedSound.finish(handle); }
int soundVoicesPlaying(int handle) { return kit().recordedSound.voicesPlaying(handle); }
int soundVolume(int handle) { return kit().recordedSound.volume(handle); }

}  // namespace headless
}  // namespace kit
