/*
 * Loads the sound effects and music once into handle tables, then plays them by index. Each handle
 * holds -1 until loadSounds fills it. playBgm keeps currentBgm, so selecting new music stops the
 * old one, and reselecting the current music leaves it running.
 */
#include "shell/Sound.h"

#include "kit/Kit.h"
#include "shell/Manifest.h"
#include "shell/Settings.h"

int seHandles[kSeCount] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
int bgmHandles[kBgmCount] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
int currentBgm = -1;

namespace {

constexpr int kBuffers = 3;

}  // namespace

void loadSounds() {
    currentBgm = -1;
    const Settings settings = readSettings();
    // A quit asked while the sounds load (a signal, the window closed) is
    // heeded between files: the files after it are not loaded.
    for (int i = 0; i < kSeCount; ++i) {
        seHandles[i] = kit::quitRequested() ? -1 : kit::loadSound(kSeFiles[i], kBuffers);
    }
    for (int handle : seHandles) {
        kit::setSoundVolume(settings.seVolume, handle);
    }
    if (settings.streaming != 0) {
        kit::setStreamingLoads(true);
    }
    for (int i = 0; i < kBgmCount; ++i) {
        // A music entry with no path leaves its slot at -1, as a quit does, and its volume is
        // still set on that handle.
        bool load = kBgmFiles[i].path != nullptr && !kit::quitRequested();
        bgmHandles[i] = load ? kit::loadSound(kBgmFiles[i].path, kBuffers) : -1;
    }
    for (int handle : bgmHandles) {
        kit::setSoundVolume(settings.bgmVolume, handle);
    }
}

void playSe(int index) { kit::playSound(seHandles[index], kit::PlayType::Once); }

void playBgm(int index) {
    // A negative index stops the current music and records that none is playing; with none
    // playing, it only stores the index.
    if (index < 0) {
        if (currentBgm >= 0) {
            kit::stopSound(bgmHandles[currentBgm]);
        }
        currentBgm = index;
        return;
    }
    // Asking again for the music that is already selected returns here, so that music is neither
    // stopped nor played again.
    if (index == currentBgm) {
        return;
    }
    if (currentBgm >= 0) {
        kit::stopSound(bgmHandles[currentBgm]);
    }
    currentBgm = index;
    kit::playSound(bgmHandles[index], kBgmFiles[index].once ? kit::PlayType::Once : kit::PlayType::Loop);
}
