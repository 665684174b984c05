// Which sound files the kit takes, whatever backend plays them: the size
// limits, the formats decoded whole, and why a file is refused. Every
// backend that loads sounds asks here, so that all refuse alike.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "kit/sound/DecodedSize.h"

namespace kit {

class FileBytes;

// Sound files larger than this are refused unread, as a corrupt one is: far
// above the game's own (the largest, a tune, is under 1 MiB), and no load
// reads or keeps more.
inline constexpr std::size_t kMaxSoundFileBytes = 64u << 20;
// Why a sound file opened with that limit cannot be loaded, as every backend
// says it after "sound: cannot load "path": ".
std::string soundFileRefusal(const FileBytes& file);

// The format the kit asks the sound device for: the mixer keeps every sound
// decoded whole in it (the device may settle on another rate or channel
// count; the mixer then keeps that).
inline constexpr SampleFormat kMixerFormat{44100, 2, AUDIO_S16SYS};
// A sound decoded whole (every effect, and music when streaming is off) that
// would fill more than this, in the mixer's format or in its decoder's own,
// or whose load would hold more than this at once (see
// DecodedSize::workingBytes), is refused before it is decoded, as a corrupt
// one is: about three minutes at 44.1 kHz in stereo, about 70 s of an 8-bit
// mono sound at 8 kHz, far above the game's own (the longest, a tune, is
// about 65 s: 11 MiB).
inline constexpr std::size_t kMaxDecodedSoundBytes = 64u << 20;
// All the sounds decoded whole that are loaded keep at most this together
// (each counted at its measured size); a sound that would pass it is
// refused the same way. Far above the game's own: 1.6 MiB of effects, 65
// MiB more with every tune decoded whole.
inline constexpr std::size_t kMaxDecodedSoundsTotalBytes = 256u << 20;
// The formats SDL2_mixer decodes a sound file whole as, told by the file's
// first bytes as it tells them, whatever the file's name: WAV by its RIFF
// (or bare WAVE) header, MP3 by an ID3 tag or a frame's sync, and others
// (Ogg, FLAC, MIDI, modules, AIFF, VOC), whose decoded length cannot be
// learnt before decoding.
enum class SoundKind { Wav, Mp3, Other };
SoundKind soundKind(std::string_view bytes);
// What decoding a WAV or MP3 file's bytes whole fills for a mixer that keeps
// sounds in `mixer` (see WavDecodedSize.h, Mp3DecodedSize.h); nothing for
// any other format.
DecodedSize measureWholeDecode(std::string_view bytes, const SampleFormat& mixer);
// Why a sound measured as `size` is not decoded whole when the sounds
// decoded whole before it keep `kept` bytes of at most `budget` together:
// larger than the decoded size limit, holding more than it while it loads,
// or past the budget. Empty when it may be. Said after "sound: cannot load
// "path": ".
std::string decodedSizeRefusal(const DecodedSize& size, const SampleFormat& mixer, std::uint64_t kept,
                               std::uint64_t budget = kMaxDecodedSoundsTotalBytes);

}  // namespace kit
