#include "kit/sound/DecodedSize.h"

#include <algorithm>

namespace kit {

std::uint64_t DecodedSize::workingBytes(const SampleFormat& mixer) const {
    // As the mixer builds its converter. None when the formats are the same;
    // none either when SDL cannot convert between them, and then the mixer
    // refuses the sound once its decoder has filled its buffer.
    SDL_AudioCVT converter;
    const bool converts =
        SDL_BuildAudioCVT(&converter, decoderFormat.encoding, static_cast<Uint8>(decoderFormat.channels),
                          decoderFormat.rate, mixer.encoding, static_cast<Uint8>(mixer.channels),
                          mixer.rate) > 0;
    if (!converts) {
        return addSaturated(decoderBytes, mixerBytes);
    }
    const std::uint64_t working =
        multiplySaturated(decoderBytes, static_cast<std::uint64_t>(std::max(converter.len_mult, 1)));
    return addSaturated(working, std::max(decoderBytes, mixerBytes));
}

}  // namespace kit
