#include "shell/Sound.h"

#include "kit/Kit.h"
#include "shell/Settings.h"

int seHandles[kSeCount] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
int bgmHandles[kBgmCount] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
int currentBgm = -1;

namespace {

constexpr int kBuffers = 3;

constexpr const char* kSeFiles[kSeCount] = {
    "./se/arrival.wav", "./se/cursor.wav",  "./se/decide.wav",   "./se/erese_combo.wav",
    "./se/erese.wav",   "./se/fix.wav",     "./se/quorvel.wav",  "./se/levelup.wav",
    "./se/spin.wav",    "./se/shutout.wav", "./bgm/hiscore.mp3",
};

// Slot 4 has no music.
constexpr const char* kBgmFiles[kBgmCount] = {
    "./bgm/title.mp3",
    "./bgm/modeselect.mp3",
    "./bgm/soloplay.mp3",
    "./bgm/gameover.mp3",
    nullptr,
    "./bgm/multiplay.mp3",
    "./bgm/clear.mp3",
    "./bgm/score.mp3",
    "./bgm/hiscore.mp3",
    "./bgm/solo_over200.mp3",
    "./bgm/solo_over400.mp3",
    "./bgm/solo_over600.mp3",
    "./bgm/solo_over800.mp3",
    "./bgm/solo_over900.mp3",
};

bool playsOnce(int index) {
    return index == static_cast<int>(BgmId::Clear) || index == static_cast<int>(BgmId::HiScore);
}

}  // namespace

void loadSounds() {
    currentBgm = -1;
    const Settings settings = readSettings();
    for (int i = 0; i < kSeCount; ++i) {
        seHandles[i] = kit::loadSound(kSeFiles[i], kBuffers);
    }
    for (int handle : seHandles) {
        kit::setSoundVolume(settings.seVolume, handle);
    }
    if (settings.streaming != 0) {
        kit::setStreamingLoads(true);
    }
    for (int i = 0; i < kBgmCount; ++i) {
        bgmHandles[i] = kBgmFiles[i] != nullptr ? kit::loadSound(kBgmFiles[i], kBuffers) : -1;
    }
    for (int handle : bgmHandles) {
        kit::setSoundVolume(settings.bgmVolume, handle);
    }
}

void playSe(int index) { kit::playSound(seHandles[index], kit::PlayType::Once); }

void playBgm(int index) {
    if (index < 0) {
        if (currentBgm >= 0) {
            kit::stopSound(bgmHandles[currentBgm]);
        }
        currentBgm = index;
        return;
    }
    if (index == currentBgm) {
        return;
    }
    if (currentBgm >= 0) {
        kit::stopSound(bgmHandles[currentBgm]);
    }
    currentBgm = index;
    kit::playSound(bgmHandles[index], playsOnce(index) ? kit::PlayType::Once : kit::PlayType::Loop);
}
