// How large a WAV file is once SDL's WAV loader has decoded it whole and the
// mixer has converted it, worked out from the file's header as the loader
// reads it: the same walk over the chunks (the first "fmt " chunk, the first
// "data" chunk after it), the same fields, and the sample frames each of its
// encodings (PCM, float, A-law, mu-law, MS and IMA ADPCM) makes of the data
// the file holds, whatever the chunk's length claims. Never less than the
// loader decodes; cheap (no sample is decoded).
#pragma once

#include <string_view>

#include "kit/sound/DecodedSize.h"

namespace kit {

// 0 for a file the loader refuses before decoding (no "fmt " or "data"
// chunk, no channels or more than 255, no sample rate, an unknown
// encoding).
DecodedSize wavDecodedSize(std::string_view file, const SampleFormat& mixer);

}  // namespace kit
