// The SDL2_mixer sound backend. A sound decoded whole at load is a chunk
// with one mixer channel of its own per buffer: each play takes the next of
// them in turn, restarting it when it still sounds, so up to that many plays
// overlap. Its file is read whole and measured before it is decoded: only
// WAV and MP3 files within the decoded size limits and the budget of all
// sounds decoded whole are decoded (see SoundPolicy.h), and the chunk then
// keeps a buffer of the sound's exact length. A streamed sound keeps its
// file open and reads and decodes it while it plays, through the mixer's
// one music stream; it has one voice.
// Whether a load streams follows setStreaming at the moment of loading.
// A stop halts at once (the sound reads as not playing straight away), and
// the output glides over the step it leaves (see HaltSmoother.h).
#pragma once

#include <SDL_mixer.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "kit/backend/SoundBackend.h"
#include "kit/base/HaltSmoother.h"
#include "kit/base/OutputLimiter.h"
#include "kit/sdl/SdlOwned.h"
#include "kit/sound/SoundPolicy.h"

namespace kit {

class MixerSound final : public SoundBackend {
public:
    // `decodedBudget`: what all sounds decoded whole may keep together.
    explicit MixerSound(std::uint64_t decodedBudget = kMaxDecodedSoundsTotalBytes)
        : decodedBudget_(decodedBudget) {}
    MixerSound(const MixerSound&) = delete;
    MixerSound& operator=(const MixerSound&) = delete;
    ~MixerSound() override { close(); }

    // Opens the device afresh and logs the audio driver SDL runs.
    void begin(KitLog& log) override;
    // Closes the device; streaming loads off.
    void end() override;

    // Opens the sound device. When no device opens, the mixer runs on SDL's
    // dummy driver (silent); false only when even that fails, and then every
    // load gives -1.
    bool open();
    // Stops and releases every sound and closes the device.
    void close();

    int load(const char* path, int buffers) override { return load(path, buffers, streaming_); }
    int load(const char* path, int buffers, bool streamed);
    void setStreaming(bool streaming) override { streaming_ = streaming; }
    void setVolume(int volume, int handle) override;
    void play(int handle, PlayType type) override;
    void stop(int handle) override;
    bool isPlaying(int handle) const override;
    // How many of the sound's voices are sounding.
    int voicesPlaying(int handle) const;

private:
    // One line on standard error and in the log.
    void report(const std::string& text);

    struct Sound {
        // The chunk's samples, in the mixer's format; freed after the chunk.
        std::unique_ptr<Uint8[]> samples;
        std::unique_ptr<Mix_Chunk, SdlFree<Mix_FreeChunk>> chunk;
        std::unique_ptr<Mix_Music, SdlFree<Mix_FreeMusic>> music;
        int firstChannel = 0;
        int channels = 0;
        int nextChannel = 0;
        int mixerVolume = 0;
    };

    bool openDevice(const char* driver);
    // Why the bytes of a sound file are not decoded whole; empty when they
    // may be.
    std::string wholeDecodeRefusal(const std::string& bytes, const DecodedSize& size) const;
    // Decodes the bytes whole into `sound`: a chunk of the sound's exact
    // length; none when the mixer cannot decode them.
    static void decodeWhole(const std::string& bytes, Sound* sound);
    // Runs `halting`, which halts sounds; when they were `sounding`, the
    // step it leaves in the output is smoothed.
    template <typename Halt>
    void halt(bool sounding, Halt halting);
    // SDL2_mixer's post-mix hook: the smoother and the limiter over the
    // finished mix.
    static void finishMix(void* mixer, Uint8* stream, int bytes);
    const Sound* find(int handle) const;
    bool ownsMusic(int handle) const;

    std::vector<std::unique_ptr<Sound>> sounds_;
    std::unique_ptr<HaltSmoother> smoother_;
    std::unique_ptr<OutputLimiter> limiter_;
    std::uint64_t decodedBudget_;
    std::uint64_t decodedBytes_ = 0;           // what the sounds decoded whole keep together
    int mixerFull_ = MIX_MAX_VOLUME;           // the mixer volume of a sound at full volume
    SampleFormat mixerFormat_ = kMixerFormat;  // what the device opened with
    int channelCount_ = 0;
    int musicOwner_ = -1;
    bool audioStarted_ = false;
    bool open_ = false;
    bool streaming_ = false;
    KitLog* log_ = nullptr;
};

}  // namespace kit
