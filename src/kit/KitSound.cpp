// The kit's sound operations, served by the backend chosen at start: SDL2_mixer
// or the headless record. Before start and after end they reach the silent
// backend: every load gives -1 and every other operation does nothing.
#include "kit/Headless.h"
#include "kit/KitState.h"

namespace kit {

using detail::theKit;

int loadSound(const char* path, int buffers) { return theKit.sound->load(path, buffers); }

void setStreamingLoads(bool streaming) { theKit.sound->setStreaming(streaming); }

void setSoundVolume(int volume, int handle) { theKit.sound->setVolume(volume, handle); }

void playSound(int handle, PlayType type) { theKit.sound->play(handle, type); }

void stopSound(int handle) { theKit.sound->stop(handle); }

bool isSoundPlaying(int handle) { return theKit.sound->isPlaying(handle); }

namespace headless {

const std::vector<SoundCall>& soundCalls() { return theKit.recordedSound.calls(); }
void clearSoundCalls() { theKit.recordedSound.clearCalls(); }
void setFailingSoundPath(const std::string& part) { theKit.recordedSound.setFailingPath(part); }
void finishSound(int handle) { theKit.recordedSound.finish(handle); }
int soundVoicesPlaying(int handle) { return theKit.recordedSound.voicesPlaying(handle); }
int soundVolume(int handle) { return theKit.recordedSound.volume(handle); }

}  // namespace headless
}  // namespace kit
