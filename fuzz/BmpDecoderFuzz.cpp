// The kit's BMP decoder on any bytes: it either refuses with a reason or
// gives a picture whose size the file's data can hold.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzFolder.h"
#include "kit/base/Surface.h"
#include "kit/picture/BmpDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kit::Surface picture;
    std::string error;
    if (!kit::BmpDecoder::decode(data, size, picture, error)) {
        fuzz::require(!error.empty(), "a refusal has a reason");
        return 0;
    }
    fuzz::require(picture.width() > 0 && picture.height() > 0, "a decoded picture has pixels");
    fuzz::require(
        picture.width() <= kit::BmpDecoder::kMaxSide && picture.height() <= kit::BmpDecoder::kMaxSide,
        "a decoded picture is within the size limit");
    // At least one byte per pixel row by row (8-bit rows are the smallest).
    fuzz::require(
        static_cast<std::size_t>(picture.width()) * static_cast<std::size_t>(picture.height()) <= size,
        "the picture is no larger than its data");
    std::uint32_t sum = 0;
    for (int y = 0; y < picture.height(); ++y) {
        sum += picture.row(y)[picture.width() - 1];
    }
    (void)sum;
    return 0;
}
