// Placeholder sound: silent.
#include "kit/KitInternal.h"

namespace kit {
int loadSound(const char*, int) { return -1; }
void setStreamingLoads(bool) {}
void setSoundVolume(int, int) {}
void playSound(int, PlayType) {}
void stopSound(int) {}
bool isSoundPlaying(int) { return false; }
namespace detail {
void startSound(Backend) {}
void endSound() {}
}  // namespace detail
}  // namespace kit
