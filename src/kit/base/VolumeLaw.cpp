/*
 * Converts the game's 0..255 volume into an amplitude and a mixer channel level.
 */
#include "kit/base/VolumeLaw.h"

#include <algorithm>
#include <cmath>

namespace kit {

int clampVolume(int volume) { return std::clamp(volume, 0, kFullVolume); }

double volumeGain(int volume) { return std::sqrt(static_cast<double>(clampVolume(volume)) / kFullVolume); }

int mixerVolume(int volume, int maxMixer) {
    if (clampVolume(volume) == 0) {
        return 0;
    }
    int level = static_cast<int>(std::lround(volumeGain(volume) * maxMixer));
    // With maxMixer 4, volume 1 gives lround(0.0626 * 4) = 0, which is raised to 1 so that a
    // volume above zero never goes silent.
    return std::max(level, 1);
}

}  // namespace kit
