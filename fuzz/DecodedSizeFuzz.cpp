// The kit's measure of a sound file decoded whole, against SDL2_mixer's own
// decode of the same bytes: whatever the bytes, SDL's WAV loader and the
// mixer never decode more than the measure says, in the decoder's own buffer
// and in the mixer's, and the loader decodes to the format the measure
// sizes the mixer's converter by. Only bytes the measure puts within 8 MiB
// are decoded, so that a run stays short.
#include <SDL.h>
#include <SDL_mixer.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "FuzzFolder.h"
#include "kit/sound/Mp3DecodedSize.h"
#include "kit/sound/SoundPolicy.h"
#include "kit/sound/WavDecodedSize.h"

namespace {

constexpr std::uint64_t kDecodedAtMost = 8u << 20;

// The mixer on SDL's silent driver, and the format it keeps sounds in;
// closed again at exit.
bool openMixer(kit::SampleFormat* format) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudio(kit::kMixerFormat.rate, MIX_DEFAULT_FORMAT, kit::kMixerFormat.channels, 1024) != 0) {
        return false;
    }
    std::atexit([] {
        Mix_CloseAudio();
        SDL_Quit();
    });
    int rate = 0, channels = 0;
    Uint16 sampleFormat = 0;
    Mix_QuerySpec(&rate, &sampleFormat, &channels);
    *format = kit::SampleFormat{rate, channels, sampleFormat};
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static kit::SampleFormat mixer;
    static const bool open = openMixer(&mixer);
    fuzz::require(open, "the mixer opens on the silent driver");
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const kit::SoundKind kind = kit::soundKind(bytes);
    if (kind == kit::SoundKind::Other || size == 0) {
        return 0;
    }
    const kit::DecodedSize measured =
        kind == kit::SoundKind::Wav ? kit::wavDecodedSize(bytes, mixer) : kit::mp3DecodedSize(bytes, mixer);
    if (measured.largest() > kDecodedAtMost) {
        return 0;
    }
    // The readers are closed here, as the kit closes them (SDL2_mixer leaves
    // one open for a file of fewer than 12 bytes).
    SDL_RWops* source = SDL_RWFromConstMem(data, static_cast<int>(size));
    if (kind == kit::SoundKind::Wav) {
        SDL_AudioSpec format;
        Uint8* buffer = nullptr;
        Uint32 length = 0;
        if (SDL_LoadWAV_RW(source, 0, &format, &buffer, &length)) {
            fuzz::require(length <= measured.decoderBytes, "SDL's WAV loader decodes no more than measured");
            const kit::SampleFormat& decoded = measured.decoderFormat;
            fuzz::require(format.format == decoded.encoding && format.channels == decoded.channels &&
                              format.freq == decoded.rate,
                          "SDL's WAV loader decodes to the format measured");
            SDL_FreeWAV(buffer);
        }
        SDL_RWseek(source, 0, RW_SEEK_SET);
    }
    if (Mix_Chunk* chunk = Mix_LoadWAV_RW(source, 0)) {
        fuzz::require(chunk->alen <= measured.mixerBytes, "the mixer keeps no more than measured");
        Mix_FreeChunk(chunk);
    }
    SDL_RWclose(source);
    return 0;
}
