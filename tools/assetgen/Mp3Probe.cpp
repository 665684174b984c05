/*
 * Checks that a byte buffer is an unbroken chain of MPEG Layer III frames and counts its frames
 * and playing time. probe skips a leading ID3v2 tag, then reads each four-byte frame header, looks
 * up its sample rate and bitrate, works out the frame's length and jumps straight to the next
 * header, stopping early only at a closing 128-byte ID3v1 tag.
 */
#include "Mp3Probe.h"

namespace Mp3Probe {

std::optional<Mp3Info> probe(const std::vector<unsigned char>& b) {
    std::size_t at = 0;
    if (b.size() >= 10 && b[0] == 'I' && b[1] == 'D' && b[2] == '3') {
        // The tag size is stored seven bits to a byte, and the 10 added covers the tag's own
        // header.
        at = 10 + ((b[6] & 0x7f) << 21 | (b[7] & 0x7f) << 14 | (b[8] & 0x7f) << 7 | (b[9] & 0x7f));
    }
    static const int kRates[3][3] = {{44100, 48000, 32000}, {22050, 24000, 16000}, {11025, 12000, 8000}};
    static const int kBitrates[2][15] = {{0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},
                                         {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160}};
    Mp3Info info{0, 0, 0, 0.0};
    long samples = 0;
    while (at < b.size()) {
        if (b.size() - at == 128 && b[at] == 'T' && b[at + 1] == 'A' && b[at + 2] == 'G') {
            break;
        }
        // A header must start with eleven set sync bits and be whole inside the buffer.
        if (b.size() - at < 4 || b[at] != 0xff || (b[at + 1] & 0xe0) != 0xe0) {
            return std::nullopt;
        }
        const int version = (b[at + 1] >> 3) & 3;  // 3 = MPEG-1, 2 = MPEG-2, 0 = MPEG-2.5
        const int layer = (b[at + 1] >> 1) & 3;    // 1 = Layer III
        const int bitrateIndex = b[at + 2] >> 4;
        const int rateIndex = (b[at + 2] >> 2) & 3;
        const int padding = (b[at + 2] >> 1) & 1;
        if (version == 1 || layer != 1 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3) {
            return std::nullopt;
        }
        const bool mpeg1 = version == 3;
        const int rate = kRates[mpeg1 ? 0 : (version == 2 ? 1 : 2)][rateIndex];
        const int kbps = kBitrates[mpeg1 ? 0 : 1][bitrateIndex];
        const int perFrame = mpeg1 ? 1152 : 576;
        // For MPEG-1 at 96 kbit/s and 44100 Hz: 1152 / 8 = 144, then 144 * 96 * 1000 / 44100 = 313
        // bytes, plus one when the padding bit is set.
        const std::size_t length = static_cast<std::size_t>(perFrame / 8 * kbps * 1000 / rate + padding);
        if (info.frames == 0) {
            info.sampleRate = rate;
            // Channel mode 3 in the header's top two bits means a single channel.
            info.channels = ((b[at + 3] >> 6) == 3) ? 1 : 2;
        } else if (rate != info.sampleRate) {
            return std::nullopt;
        }
        // A frame running past the end of the buffer means a cut-off stream.
        if (at + length > b.size()) {
            return std::nullopt;
        }
        ++info.frames;
        samples += perFrame;
        at += length;
    }
    if (info.frames == 0) {
        return std::nullopt;
    }
    info.seconds = static_cast<double>(samples) / info.sampleRate;
    return info;
}

}  // namespace Mp3Probe
