// The SDL2_mixer sound backend. A sound decoded whole at load is a chunk
// with one mixer channel of its own per buffer: each play takes the next of
// them in turn, restarting it when it still sounds, so up to that many plays
// overlap. A streamed sound keeps the compressed file in memory and decodes
// it while it plays, through the mixer's one music stream; it has one voice.
#pragma once

#include <SDL_mixer.h>

#include <memory>
#include <vector>

#include "kit/Kit.h"
#include "kit/OutputLimiter.h"

namespace kit {

class MixerSound {
public:
    MixerSound() = default;
    MixerSound(const MixerSound&) = delete;
    MixerSound& operator=(const MixerSound&) = delete;
    ~MixerSound() { close(); }

    // Opens the sound device. When no device opens, the mixer runs on SDL's
    // dummy driver (silent); false only when even that fails, and then every
    // load gives -1.
    bool open();
    // Stops and releases every sound and closes the device.
    void close();
    bool isOpen() const { return open_; }

    int load(const char* path, int buffers, bool streamed);
    void setVolume(int volume, int handle);
    void play(int handle, PlayType type);
    void stop(int handle);
    bool isPlaying(int handle) const;
    // How many of the sound's voices are sounding.
    int voicesPlaying(int handle) const;

private:
    struct ChunkFree {
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    };
    struct MusicFree {
        void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
    };
    struct Sound {
        std::unique_ptr<Mix_Chunk, ChunkFree> chunk;
        std::unique_ptr<Mix_Music, MusicFree> music;
        std::vector<unsigned char> file;  // a streamed sound's compressed bytes
        int firstChannel = 0;
        int channels = 0;
        int nextChannel = 0;
        int mixerVolume = 0;
    };

    bool openDevice(const char* driver);
    // SDL2_mixer's post-mix hook: the limiter over the finished mix.
    static void limitMix(void* limiter, Uint8* stream, int bytes);
    const Sound* find(int handle) const;
    bool ownsMusic(int handle) const;

    std::vector<std::unique_ptr<Sound>> sounds_;
    std::unique_ptr<OutputLimiter> limiter_;
    int mixerFull_ = MIX_MAX_VOLUME;  // the mixer volume of a sound at full volume
    int channelCount_ = 0;
    int musicOwner_ = -1;
    bool audioStarted_ = false;
    bool open_ = false;
};

}  // namespace kit
