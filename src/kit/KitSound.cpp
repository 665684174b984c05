// The kit's sound operations, served by the backend chosen at start: SDL2_mixer
// or the headless record. Before start and after end they reach the silent
// backend: every load gives -1 and every other operation does nothing.
#include "kit/FileBytes.h"
#include "kit/Headless.h"
#include "kit/KitInternal.h"
#include "kit/KitState.h"
#include "kit/Mp3DecodedSize.h"
#include "kit/WavDecodedSize.h"

namespace kit {

using detail::kit;

// tooLarge separates a file refused for its size from one that gave no bytes; every other refusal
// gets the second wording.
std::string soundFileRefusal(const FileBytes& file) {
    return file.tooLarge() ? "larger than " + mebibytes(kMaxSoundFileBytes) : "missing, unreadable or empty";
}

// Only the leading bytes are sniffed, and substr clamps to the input, so input shorter than a
// magic simply fails to match.
SoundKind soundKind(std::string_view bytes) {
    auto starts = [bytes](std::string_view magic) { return bytes.substr(0, magic.size()) == magic; };
    if (starts("RIFF") || starts("WAVE")) {
        return SoundKind::Wav;
    }
    // An MPEG frame sync: the first byte is 0xFF, and in the second the mask keeps the top three
    // bits set with the layer bits equal to 01, which is Layer III.
    const bool sync = bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
                      (static_cast<unsigned char>(bytes[1]) & 0xE6) == 0xE2;
    return starts("ID3") || sync ? SoundKind::Mp3 : SoundKind::Other;
}

// Only WAV and MP3 are measured; any other kind gives a default DecodedSize.
DecodedSize measureWholeDecode(std::string_view bytes, const SampleFormat& mixer) {
    const SoundKind kind = soundKind(bytes);
    return kind == SoundKind::Wav   ? wavDecodedSize(bytes, mixer)
           : kind == SoundKind::Mp3 ? mp3DecodedSize(bytes, mixer, kMaxDecodedSoundBytes)
                                    : DecodedSize{};
}

// The checks run from the sound alone to the shared total: its largest figure, then the bytes
// needed while decoding, then kept plus its mixer bytes against budget. An empty result means the
// sound may be kept.
std::string decodedSizeRefusal(const DecodedSize& size, const SampleFormat& mixer, std::uint64_t kept,
                               std::uint64_t budget) {
    if (size.largest() > kMaxDecodedSoundBytes) {
        return "larger than " + mebibytes(kMaxDecodedSoundBytes) + " decoded";
    }
    if (size.workingBytes(mixer) > kMaxDecodedSoundBytes) {
        return "needs more than " + mebibytes(kMaxDecodedSoundBytes) + " to decode";
    }
    if (addSaturated(kept, size.mixerBytes) > budget) {
        return "past the " + mebibytes(budget) + " that all sounds decoded whole may keep";
    }
    return std::string();
}

// The load is noted after the backend has tried it, whatever handle came back; before start the
// silent backend answers -1.
int loadSound(const char* path, int buffers) {
    int handle = kit().sound().load(path, buffers);
    detail::noteLoad(path);
    return handle;
}

void setStreamingLoads(bool streaming) { kit().sound().setStreaming(streaming); }

void setSoundVolume(int volume, int handle) { kit().sound().setVolume(volume, handle); }

void playSound(int handle, PlayType type) { kit().sound().play(handle, type); }

void stopSound(int handle) { kit().sound().stop(handle); }

bool isSoundPlaying(int handle) { return kit().sound().isPlaying(handle); }

namespace headless {

// These headless queries reach recordedSound directly rather than through sound(), so they answer
// whether or not the kit is started.
const std::vector<SoundCall>& soundCalls() { return kit().recordedSound.calls(); }
void clearSoundCalls() { kit().recordedSound.clearCalls(); }
void setFailingSoundPath(const std::string& part) { kit().recordedSound.setFailingPath(part); }
void finishSound(int handle) { kit().recordedSound.finish(handle); }
int soundVoicesPlaying(int handle) { return kit().recordedSound.voicesPlaying(handle); }
int soundVolume(int handle) { return kit().recordedSound.volume(handle); }

}  // namespace headless
}  // namespace kit
