/*
 * Records each sound call in calls_ and keeps voice state for every loaded sound. A handle is the
 * sound's index in sounds_, so handles count up from 0 until begin clears them. load applies the
 * same refusals as the mixer, play takes voices in turn, stop silences every voice, and finish
 * silences voices not started as loops.
 */
#include "support/headless/RecordedSound.h"

#include <algorithm>

#include "kit/base/VolumeLaw.h"
#include "kit/files/FileBytes.h"
#include "kit/files/KitLog.h"
#include "kit/sound/SoundPolicy.h"

namespace kit {

// Starting afresh also restarts the decoded-size budget at zero.
void RecordedSound::begin(KitLog& log) {
    log_ = &log;
    failingPath_.clear();
    sounds_.clear();
    calls_.clear();
    decodedBytes_ = 0;
    streaming_ = false;
}

int RecordedSound::load(const char* path, int buffers) {
    headless::SoundCall call;
    call.op = "load";
    call.value = buffers;
    call.path = path != nullptr ? path : "";
    call.streamed = streaming_;
    // Stamps the call with the present count at the time it was made.
    call.presents = headless::presentCount();

    FileBytes file(path, kMaxSoundFileBytes);
    std::string bytes;
    // An empty file counts as unreadable.
    bool readable = file.appendRest(&bytes) && !bytes.empty();
    // As the mixer does, a sound decoded whole is measured before decoding,
    // in the format the kit asks the device for, and counted against the
    // budget of all of them. Like a corrupt file, one in a format the mixer
    // does not decode whole loads here.
    const DecodedSize size =
        readable && !streaming_ ? measureWholeDecode(bytes, kMixerFormat) : DecodedSize{};
    // Checks are made in this order: an unreadable file first; streamed sounds skip the
    // decoded-size check; any other sound is checked against the running budget decodedBytes_.
    std::string refusal = !readable    ? soundFileRefusal(file)
                          : streaming_ ? std::string()
                                       : decodedSizeRefusal(size, kMixerFormat, decodedBytes_);
    // A sound fails when its path contains the failing text.
    bool failing = !failingPath_.empty() && call.path.find(failingPath_) != std::string::npos;
    if (!refusal.empty() || failing) {
        std::string text = "sound: cannot load \"" + call.path + "\": " + (failing ? "undecodable" : refusal);
        log_->report(text);
        // A refused load is still recorded, with handle -1, and leaves the budget unchanged.
        calls_.push_back(call);
        return -1;
    }
    // Only accepted sounds add to the budget. For a streamed load, size is the default-built
    // DecodedSize.
    decodedBytes_ += size.mixerBytes;
    Sound sound;
    // A streamed sound has one voice. Otherwise it has `buffers` voices, at least 1, so buffers 0
    // or -3 both give one voice.
    sound.voices.resize(streaming_ ? 1 : static_cast<size_t>(std::max(buffers, 1)));
    sounds_.push_back(sound);
    // The new sound's index is its handle.
    call.handle = static_cast<int>(sounds_.size()) - 1;
    calls_.push_back(call);
    return call.handle;
}

void RecordedSound::setStreaming(bool streaming) {
    streaming_ = streaming;
    record("streaming", -1, streaming ? 1 : 0);
}

void RecordedSound::setVolume(int volume, int handle) {
    record("volume", handle, volume);
    if (Sound* sound = find(handle)) {
        // The record keeps the volume as asked, while the sound stores it clamped.
        sound->volume = clampVolume(volume);
    }
}

void RecordedSound::play(int handle, PlayType type) {
    // The play is recorded even for an invalid handle, and its buffer then stays -1.
    record("play", handle, static_cast<int>(type));
    Sound* sound = find(handle);
    if (sound == nullptr) {
        return;
    }
    int taken = sound->nextVoice;
    // Voices are taken round-robin: with 3 voices, successive plays take 0, 1, 2, 0, and a taken
    // voice restarts.
    sound->nextVoice = (taken + 1) % static_cast<int>(sound->voices.size());
    sound->voices[taken] = Voice{true, type == PlayType::Loop};
    // record has just pushed this play's call, so back() is that call.
    calls_.back().buffer = taken;
}

void RecordedSound::stop(int handle) {
    record("stop", handle, 0);
    if (Sound* sound = find(handle)) {
        for (Voice& voice : sound->voices) {
            voice.playing = false;
        }
    }
}

bool RecordedSound::isPlaying(int handle) const { return voicesPlaying(handle) > 0; }

void RecordedSound::finish(int handle) {
    if (Sound* sound = find(handle)) {
        for (Voice& voice : sound->voices) {
            if (!voice.looped) {
                voice.playing = false;
            }
        }
    }
}

int RecordedSound::voicesPlaying(int handle) const {
    const Sound* sound = find(handle);
    if (sound == nullptr) {
        return 0;
    }
    return static_cast<int>(std::count_if(sound->voices.begin(), sound->voices.end(),
                                          [](const Voice& voice) { return voice.playing; }));
}

int RecordedSound::volume(int handle) const {
    const Sound* sound = find(handle);
    return sound != nullptr ? sound->volume : 0;
}

RecordedSound::Sound* RecordedSound::find(int handle) {
    // Negative or unused handles find nothing, and each caller treats that as a no-op.
    if (handle < 0 || handle >= static_cast<int>(sounds_.size())) {
        return nullptr;
    }
    return &sounds_[handle];
}

const RecordedSound::Sound* RecordedSound::find(int handle) const {
    if (handle < 0 || handle >= static_cast<int>(sounds_.size())) {
        return nullptr;
    }
    return &sounds_[handle];
}

void RecordedSound::record(const char* op, int handle, int value) {
    headless::SoundCall call;
    call.op = op;
    call.handle = handle;
    call.value = value;
    call.presents = headless::presentCount();
    calls_.push_back(call);
}

}  // namespace kit
