#include "kit/sound/Mp3DecodedSize.h"

#include <mpg123.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>

namespace kit {
namespace {

// The file's bytes, read as a seekable file.
struct Source {
    std::string_view bytes;
    off_t at = 0;
};

mpg123_ssize_t readSource(void* handle, void* into, size_t count) {
    auto* source = static_cast<Source*>(handle);
    const auto size = static_cast<off_t>(source->bytes.size());
    const auto taken =
        static_cast<std::size_t>(std::min<off_t>(static_cast<off_t>(count), size - source->at));
    std::copy_n(source->bytes.data() + source->at, taken, static_cast<char*>(into));
    source->at += static_cast<off_t>(taken);
    return static_cast<mpg123_ssize_t>(taken);
}

off_t seekSource(void* handle, off_t offset, int whence) {
    auto* source = static_cast<Source*>(handle);
    const auto size = static_cast<off_t>(source->bytes.size());
    const off_t from = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? source->at : size;
    if (offset < -from || offset > size - from) {
        return -1;
    }
    source->at = from + offset;
    return source->at;
}

struct CloseDecoder {
    void operator()(mpg123_handle* decoder) const {
        mpg123_close(decoder);
        mpg123_delete(decoder);
    }
};

// As SDL2_mixer opens its decoder: every rate the library knows, mono or
// stereo, in any of the sample encodings the mixer takes, so that no frame
// is resampled or mixed down by the library.
bool openAsTheMixerDoes(mpg123_handle* decoder, Source* source) {
    if (mpg123_param(decoder, MPG123_ADD_FLAGS, MPG123_QUIET, 0) != MPG123_OK ||
        mpg123_replace_reader_handle(decoder, readSource, seekSource, nullptr) != MPG123_OK ||
        mpg123_format_none(decoder) != MPG123_OK) {
        return false;
    }
    const long* rates = nullptr;
    std::size_t count = 0;
    mpg123_rates(&rates, &count);
    const int encodings = MPG123_ENC_SIGNED_8 | MPG123_ENC_UNSIGNED_8 | MPG123_ENC_SIGNED_16 |
                          MPG123_ENC_UNSIGNED_16 | MPG123_ENC_SIGNED_32 | MPG123_ENC_FLOAT_32;
    for (std::size_t i = 0; i < count; ++i) {
        mpg123_format(decoder, rates[i], MPG123_MONO | MPG123_STEREO, encodings);
    }
    return mpg123_open_handle(decoder, source) == MPG123_OK;
}

}  // namespace

DecodedSize mp3DecodedSize(std::string_view file, const SampleFormat& mixer, std::uint64_t enough) {
    int error = MPG123_OK;
    std::unique_ptr<mpg123_handle, CloseDecoder> decoder(mpg123_new(nullptr, &error));
    Source source{file};
    if (!decoder || !openAsTheMixerDoes(decoder.get(), &source)) {
        return {};
    }
    // The frames are counted in runs of one rate: the mixer converts each
    // run on its own, which may give a frame more each.
    std::uint64_t before = 0;  // the runs before this one, converted
    std::uint64_t frames = 0;
    long rate = 0;
    auto total = [&] {
        return addSaturated(before, mixer.bytesOf(frames, static_cast<std::uint64_t>(rate)));
    };
    for (int result = mpg123_framebyframe_next(decoder.get());
         (result == MPG123_OK || result == MPG123_NEW_FORMAT) && total() <= enough;
         result = mpg123_framebyframe_next(decoder.get())) {
        mpg123_frameinfo2 info{};
        if (mpg123_info2(decoder.get(), &info) != MPG123_OK || info.rate <= 0) {
            break;
        }
        if (info.rate != rate) {
            before = total();
            frames = 0;
            rate = info.rate;
        }
        frames += static_cast<std::uint64_t>(std::max(mpg123_spf(decoder.get()), 0));
    }
    // The decoder decodes straight into the mixer's format.
    return DecodedSize{total(), total(), mixer};
}

}  // namespace kit
