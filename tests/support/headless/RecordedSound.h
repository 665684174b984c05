// The headless sound backend: nothing sounds, every call is recorded, and
// each sound keeps the state of its voices so that tests can tell what would
// be heard. Loads succeed when the file exists, can be read and is within
// the sound files' size limit, and, for a sound decoded whole, within the
// decoded size limits and the budget of all sounds decoded whole as the
// mixer measures them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kit/backend/SoundBackend.h"
#include "support/headless/Headless.h"

namespace kit {

class RecordedSound final : public SoundBackend {
public:
    // Forgets every sound, the record and the failing path; streaming loads
    // off.
    void begin(KitLog& log) override;
    // Forgets the failing path; the sounds and the record stay readable.
    void end() override { failingPath_.clear(); }

    int load(const char* path, int buffers) override;
    void setStreaming(bool streaming) override;
    void setVolume(int volume, int handle) override;
    void play(int handle, PlayType type) override;
    void stop(int handle) override;
    bool isPlaying(int handle) const override;

    void finish(int handle);
    int voicesPlaying(int handle) const;
    int volume(int handle) const;
    const std::vector<headless::SoundCall>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }
    void setFailingPath(const std::string& part) { failingPath_ = part; }

private:
    struct Voice {
        bool playing = false;
        bool looped = false;
    };
    struct Sound {
        std::vector<Voice> voices;
        int nextVoice = 0;
        int volume = 255;
    };

    Sound* find(int handle);
    const Sound* find(int handle) const;
    void record(const char* op, int handle, int value);

    std::vector<Sound> sounds_;
    std::vector<headless::SoundCall> calls_;
    std::string failingPath_;
    std::uint64_t decodedBytes_ = 0;  // what the sounds decoded whole keep together
    bool streaming_ = false;
    KitLog* log_ = nullptr;
};

}  // namespace kit
