// How large an MP3 file is once SDL2_mixer has decoded it whole, in the
// mixer's format. SDL2_mixer decodes MP3 with libmpg123; the same library,
// set up the same way, walks the file frame by frame without decoding a
// sample, so it finds the frames the decoder would decode (past tags and
// junk between frames, whatever an info frame claims), each with its own
// sample count and rate, and the converted length is summed over them.
// The mixer's MP3 decoder decodes straight into the mixer's format, in one
// buffer that it grows as it goes: its buffer is the sound the mixer keeps.
// Bounded work over the bytes in memory: a header parse a frame.
#pragma once

#include <cstdint>
#include <string_view>

#include "kit/sound/DecodedSize.h"

namespace kit {

// 0 for a file in which the decoder finds no frame. The walk stops once the
// count passes `enough` (the size is then above it, not all of it).
DecodedSize mp3DecodedSize(std::string_view file, const SampleFormat& mixer,
                           std::uint64_t enough = SampleFormat::kSaturated);

}  // namespace kit
