// Decodes the tunes with the decoder of Debian's libmp3lame, trimmed as
// lame's own decoding program trims them: the samples that went into the
// encoder, no more and no fewer.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Mp3Decoder {

// The mono samples of an MP3 stream; nothing for a stream that fails to
// decode, holds no frame or is not mono.
std::optional<std::vector<std::int16_t>> decode(const std::vector<unsigned char>& bytes);
// The same for a file.
std::optional<std::vector<std::int16_t>> read(const std::string& path);

}  // namespace Mp3Decoder
