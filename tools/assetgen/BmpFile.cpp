#include "BmpFile.h"

#include "FileIo.h"

namespace {

void put16(std::vector<unsigned char>& out, unsigned v) {
    out.push_back(static_cast<unsigned char>(v & 0xff));
    out.push_back(static_cast<unsigned char>((v >> 8) & 0xff));
}

void put32(std::vector<unsigned char>& out, unsigned v) {
    put16(out, v & 0xffff);
    put16(out, v >> 16);
}

unsigned get16(const std::vector<unsigned char>& in, size_t at) {
    return in[at] | (static_cast<unsigned>(in[at + 1]) << 8);
}

unsigned get32(const std::vector<unsigned char>& in, size_t at) {
    return get16(in, at) | (get16(in, at + 2) << 16);
}

}  // namespace

namespace BmpFile {

std::vector<unsigned char> encode(const Image& image) {
    const unsigned rowBytes = (static_cast<unsigned>(image.width()) * 3 + 3) & ~3u;
    const unsigned dataBytes = rowBytes * image.height();
    std::vector<unsigned char> out;
    out.reserve(54 + dataBytes);
    out.push_back('B');
    out.push_back('M');
    put32(out, 54 + dataBytes);
    put32(out, 0);
    put32(out, 54);
    put32(out, 40);
    put32(out, image.width());
    put32(out, image.height());
    put16(out, 1);
    put16(out, 24);
    put32(out, 0);
    put32(out, dataBytes);
    put32(out, 2835);  // 72 dots per inch
    put32(out, 2835);
    put32(out, 0);
    put32(out, 0);
    for (int y = image.height() - 1; y >= 0; --y) {
        for (int x = 0; x < image.width(); ++x) {
            Rgb c = image.get(x, y);
            out.push_back(c.b);
            out.push_back(c.g);
            out.push_back(c.r);
        }
        for (unsigned pad = image.width() * 3; pad < rowBytes; ++pad) {
            out.push_back(0);
        }
    }
    return out;
}

bool write(const std::string& path, const Image& image) { return FileIo::writeBytes(path, encode(image)); }

std::optional<Image> decode(const std::vector<unsigned char>& bytes) {
    if (bytes.size() < 54 || bytes[0] != 'B' || bytes[1] != 'M') {
        return std::nullopt;
    }
    const unsigned offset = get32(bytes, 10);
    const int width = static_cast<int>(get32(bytes, 18));
    const int height = static_cast<int>(get32(bytes, 22));
    if (get16(bytes, 28) != 24 || get32(bytes, 30) != 0 || width <= 0 || height <= 0 || width > 16384 ||
        height > 16384) {
        return std::nullopt;
    }
    const size_t rowBytes = (static_cast<size_t>(width) * 3 + 3) & ~size_t{3};
    if (offset + rowBytes * height > bytes.size()) {
        return std::nullopt;
    }
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        const size_t row = offset + rowBytes * (height - 1 - y);
        for (int x = 0; x < width; ++x) {
            const size_t at = row + static_cast<size_t>(x) * 3;
            image.set(x, y, Rgb{bytes[at + 2], bytes[at + 1], bytes[at]});
        }
    }
    return image;
}

std::optional<Image> read(const std::string& path) {
    auto bytes = FileIo::readBytes(path);
    if (!bytes) {
        return std::nullopt;
    }
    return decode(*bytes);
}

}  // namespace BmpFile
