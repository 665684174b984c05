#include "kit/sdl/MixerSound.h"

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>

#include "kit/base/VolumeLaw.h"
#include "kit/files/FileBytes.h"
#include "kit/files/KitLog.h"

namespace kit {
namespace {

// About 23 ms of sound per mix at 44.1 kHz: effects start within a frame or two.
constexpr int kMixSamples = 1024;

// SDL's reader of the open file fd, which it closes when the reader is
// closed; nullptr (fd closed) when none can be made.
SDL_RWops* readerOf(int fd) {
    if (fd < 0) {
        return nullptr;
    }
    std::FILE* stream = ::fdopen(fd, "rb");
    if (stream == nullptr) {
        ::close(fd);
        return nullptr;
    }
    SDL_RWops* reader = SDL_RWFromFP(stream, SDL_TRUE);
    if (reader == nullptr) {
        std::fclose(stream);
    }
    return reader;
}

}  // namespace

void MixerSound::report(const std::string& text) {
    if (log_ != nullptr) {
        log_->report(text);
    } else {
        std::fprintf(stderr, "lumbara: %s\n", text.c_str());
    }
}

void MixerSound::begin(KitLog& log) {
    end();
    log_ = &log;
    // Without any device the mixer stays closed: every load gives -1 and
    // the game goes on in silence.
    open();
    const char* driver = SDL_GetCurrentAudioDriver();
    log.line(std::string("audio driver: ") + (driver != nullptr ? driver : "none"));
}

void MixerSound::end() {
    close();
    streaming_ = false;
}

bool MixerSound::open() {
    if (open_) {
        return true;
    }
    if (openDevice(nullptr)) {
        return true;
    }
    report(std::string("sound: no sound device (") + SDL_GetError() + "); playing silently");
    if (openDevice("dummy")) {
        return true;
    }
    report(std::string("sound: the silent driver failed too (") + SDL_GetError() + ")");
    return false;
}

bool MixerSound::openDevice(const char* driver) {
    // A driver named here takes precedence over SDL_AUDIODRIVER for this start only.
    if (driver != nullptr) {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    }
    bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (driver != nullptr) {
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    }
    if (!started) {
        return false;
    }
    if ((Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0) {
        report(std::string("sound: no MP3 decoder (") + Mix_GetError() + ")");
    }
    if (Mix_OpenAudio(kMixerFormat.rate, MIX_DEFAULT_FORMAT, kMixerFormat.channels, kMixSamples) != 0) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    audioStarted_ = true;
    open_ = true;
    Mix_AllocateChannels(0);
    // Every channel mixes at a share of its volume and the limiter on the
    // output restores it, so loud moments are limited, not clipped.
    int rate = 0, channels = 0;
    Uint16 format = 0;
    mixerFull_ = MIX_MAX_VOLUME;
    mixerFormat_ = kMixerFormat;
    if (Mix_QuerySpec(&rate, &format, &channels) != 0) {
        mixerFormat_ = SampleFormat{rate, channels, format};
    }
    if (format == AUDIO_S16SYS) {
        smoother_ = std::make_unique<HaltSmoother>(channels, rate);
        limiter_ = std::make_unique<OutputLimiter>(channels, rate);
        mixerFull_ = MIX_MAX_VOLUME / OutputLimiter::kHeadroom;
        Mix_SetPostMix(&MixerSound::finishMix, this);
    }
    return true;
}

void MixerSound::finishMix(void* mixer, Uint8* stream, int bytes) {
    auto* self = static_cast<MixerSound*>(mixer);
    auto* samples = reinterpret_cast<std::int16_t*>(stream);
    const int frames = bytes / static_cast<int>(sizeof(std::int16_t)) / self->limiter_->channels();
    self->smoother_->process(samples, frames);
    self->limiter_->process(samples, frames);
}

template <typename Halt>
void MixerSound::halt(bool sounding, Halt halting) {
    // A halt of what is silent leaves no step to glide over.
    const bool smooth = sounding && smoother_ != nullptr;
    if (smooth) {
        smoother_->haltStarting();
    }
    halting();
    if (smooth) {
        smoother_->haltDone();
    }
}

void MixerSound::close() {
    if (open_) {
        Mix_HaltMusic();
        Mix_HaltChannel(-1);
        sounds_.clear();
        Mix_AllocateChannels(0);
        Mix_SetPostMix(nullptr, nullptr);
        Mix_CloseAudio();
        Mix_Quit();
        open_ = false;
    }
    sounds_.clear();
    smoother_.reset();
    limiter_.reset();
    decodedBytes_ = 0;
    channelCount_ = 0;
    musicOwner_ = -1;
    if (audioStarted_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        audioStarted_ = false;
    }
}

std::string MixerSound::wholeDecodeRefusal(const std::string& bytes, const DecodedSize& size) const {
    if (soundKind(bytes) == SoundKind::Other) {
        return "not a WAV or MP3 sound";
    }
    return decodedSizeRefusal(size, mixerFormat_, decodedBytes_, decodedBudget_);
}

void MixerSound::decodeWhole(const std::string& bytes, Sound* sound) {
    // The reader is closed here, not by the mixer: SDL2_mixer 2.6 leaves it
    // open when it cannot tell a file of fewer than 12 bytes.
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    std::unique_ptr<Mix_Chunk, SdlFree<Mix_FreeChunk>> decoded(Mix_LoadWAV_RW(source, 0));
    SDL_RWclose(source);
    if (!decoded) {
        return;
    }
    // The decoded chunk keeps the buffer it was converted in, several times
    // the sound's length, or the one its decoder grew: the sound is copied
    // into one of its own length, which the chunk uses as it is.
    const Uint32 length = decoded->alen;
    sound->samples.reset(new Uint8[std::max<Uint32>(length, 1)]);
    std::copy_n(decoded->abuf, length, sound->samples.get());
    decoded.reset();
    sound->chunk.reset(Mix_QuickLoad_RAW(sound->samples.get(), length));
}

int MixerSound::load(const char* path, int buffers, bool streamed) {
    if (!open_ || path == nullptr) {
        return -1;
    }
    auto sound = std::make_unique<Sound>();
    sound->mixerVolume = mixerFull_;
    FileBytes file(path, kMaxSoundFileBytes);
    std::string bytes;
    // A streamed sound reads its file while it plays; any other is read
    // whole now and decoded from memory.
    bool readable = streamed ? file.ok() && file.size() > 0 : file.appendRest(&bytes) && !bytes.empty();
    // One decoded whole is refused, before decoding, unless it is WAV or MP3
    // within the decoded size limits and the budget of all of them.
    const DecodedSize size = readable && !streamed ? measureWholeDecode(bytes, mixerFormat_) : DecodedSize{};
    std::string refusal = !readable  ? soundFileRefusal(file)
                          : streamed ? std::string()
                                     : wholeDecodeRefusal(bytes, size);
    if (!refusal.empty()) {
        report(std::string("sound: cannot load \"") + path + "\": " + refusal);
        return -1;
    }
    if (streamed) {
        sound->music.reset(Mix_LoadMUS_RW(readerOf(file.release()), 1));
    } else {
        decodeWhole(bytes, sound.get());
    }
    if (!sound->chunk && !sound->music) {
        report(std::string("sound: cannot load \"") + path + "\": " + Mix_GetError());
        return -1;
    }
    if (sound->chunk) {
        decodedBytes_ += size.mixerBytes;
        sound->firstChannel = channelCount_;
        sound->channels = std::max(buffers, 1);
        channelCount_ += sound->channels;
        Mix_AllocateChannels(channelCount_);
    }
    sounds_.push_back(std::move(sound));
    return static_cast<int>(sounds_.size()) - 1;
}

void MixerSound::setVolume(int volume, int handle) {
    const Sound* found = find(handle);
    if (found == nullptr) {
        return;
    }
    Sound& sound = *sounds_[handle];
    sound.mixerVolume = mixerVolume(volume, mixerFull_);
    for (int i = 0; i < sound.channels; ++i) {
        Mix_Volume(sound.firstChannel + i, sound.mixerVolume);
    }
    if (ownsMusic(handle)) {
        Mix_VolumeMusic(sound.mixerVolume);
    }
}

void MixerSound::play(int handle, PlayType type) {
    if (find(handle) == nullptr) {
        return;
    }
    Sound& sound = *sounds_[handle];
    bool loop = type == PlayType::Loop;
    if (sound.music) {
        // The one music stream: starting this sound ends any other streamed one.
        Mix_VolumeMusic(sound.mixerVolume);
        int played = -1;
        // Playing halts the tune that plays.
        halt(Mix_PlayingMusic() != 0, [&] { played = Mix_PlayMusic(sound.music.get(), loop ? -1 : 0); });
        if (played == 0) {
            musicOwner_ = handle;
        } else {
            musicOwner_ = -1;
            report(std::string("sound: cannot play: ") + Mix_GetError());
        }
        return;
    }
    int channel = sound.firstChannel + sound.nextChannel;
    sound.nextChannel = (sound.nextChannel + 1) % sound.channels;
    // Playing on a channel that still sounds restarts it from the beginning.
    Mix_Volume(channel, sound.mixerVolume);
    Mix_PlayChannel(channel, sound.chunk.get(), loop ? -1 : 0);
}

void MixerSound::stop(int handle) {
    const Sound* sound = find(handle);
    if (sound == nullptr) {
        return;
    }
    if (sound->music) {
        if (ownsMusic(handle)) {
            halt(Mix_PlayingMusic() != 0, Mix_HaltMusic);
            musicOwner_ = -1;
        }
        return;
    }
    halt(voicesPlaying(handle) > 0, [sound] {
        for (int i = 0; i < sound->channels; ++i) {
            Mix_HaltChannel(sound->firstChannel + i);
        }
    });
}

bool MixerSound::isPlaying(int handle) const { return voicesPlaying(handle) > 0; }

int MixerSound::voicesPlaying(int handle) const {
    const Sound* sound = find(handle);
    if (sound == nullptr) {
        return 0;
    }
    if (sound->music) {
        return ownsMusic(handle) && Mix_PlayingMusic() != 0 ? 1 : 0;
    }
    int playing = 0;
    for (int i = 0; i < sound->channels; ++i) {
        if (Mix_Playing(sound->firstChannel + i) != 0) {
            playing += 1;
        }
    }
    return playing;
}

const MixerSound::Sound* MixerSound::find(int handle) const {
    if (!open_ || handle < 0 || handle >= static_cast<int>(sounds_.size())) {
        return nullptr;
    }
    return sounds_[handle].get();
}

bool MixerSound::ownsMusic(int handle) const { return musicOwner_ == handle && handle >= 0; }

}  // namespace kit
