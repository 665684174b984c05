/*
 * Applies the kit's sound limits: tells a sound's format by its first bytes, measures what a WAV
 * or MP3 decode fills, and names why a file or a measured sound is refused. measureWholeDecode's
 * result is what decodedSizeRefusal judges.
 */
#include "kit/sound/SoundPolicy.h"

#include "kit/files/FileBytes.h"
#include "kit/sound/Mp3DecodedSize.h"
#include "kit/sound/WavDecodedSize.h"

namespace kit {

std::string soundFileRefusal(const FileBytes& file) {
    return file.tooLarge() ? "larger than " + mebibytes(kMaxSoundFileBytes) : "missing, unreadable or empty";
}

SoundKind soundKind(std::string_view bytes) {
    auto starts = [bytes](std::string_view magic) { return bytes.substr(0, magic.size()) == magic; };
    if (starts("RIFF") || starts("WAVE")) {
        return SoundKind::Wav;
    }
    // An MP3 frame's sync: 0xFF, then a byte whose 0xE6 bits read 0xE2; 0xFB passes (0xFB & 0xE6 =
    // 0xE2), 0xFF does not.
    const bool sync = bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
                      (static_cast<unsigned char>(bytes[1]) & 0xE6) == 0xE2;
    return starts("ID3") || sync ? SoundKind::Mp3 : SoundKind::Other;
}

DecodedSize measureWholeDecode(std::string_view bytes, const SampleFormat& mixer) {
    const SoundKind kind = soundKind(bytes);
    // The MP3 walk stops past the decoded limit, since any size above it is refused whole.
    return kind == SoundKind::Wav   ? wavDecodedSize(bytes, mixer)
           : kind == SoundKind::Mp3 ? mp3DecodedSize(bytes, mixer, kMaxDecodedSoundBytes)
                                    : DecodedSize{};
}

std::string decodedSizeRefusal(const DecodedSize& size, const SampleFormat& mixer, std::uint64_t kept,
                               std::uint64_t budget) {
    // Checked in order; the first limit passed is the one told.
    if (size.largest() > kMaxDecodedSoundBytes) {
        return "larger than " + mebibytes(kMaxDecodedSoundBytes) + " decoded";
    }
    if (size.workingBytes(mixer) > kMaxDecodedSoundBytes) {
        return "needs more than " + mebibytes(kMaxDecodedSoundBytes) + " to decode";
    }
    // Saturating, so an overflowing sum cannot wrap below the budget.
    if (addSaturated(kept, size.mixerBytes) > budget) {
        return "past the " + mebibytes(budget) + " that all sounds decoded whole may keep";
    }
    return std::string();
}

}  // namespace kit
