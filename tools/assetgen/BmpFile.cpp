/*
 * Turns an Image into a 24-bit bitmap: a 54-byte header, then rows of blue, green and red bytes,
 * bottom row first, each zero-padded to a multiple of four bytes. write hands these bytes to
 * FileIo::writeBytes.
 */
#include "BmpFile.h"

#include "FileIo.h"

namespace {

// Little-endian, as the bitmap format stores every header field.
void put16(std::vector<unsigned char>& out, unsigned v) {
    out.push_back(static_cast<unsigned char>(v & 0xff));
    out.push_back(static_cast<unsigned char>((v >> 8) & 0xff));
}

void put32(std::vector<unsigned char>& out, unsigned v) {
    put16(out, v & 0xffff);
    put16(out, v >> 16);
}

}  // namespace

namespace BmpFile {

std::vector<unsigned char> encode(const Image& image) {
    // Rounds up to a multiple of 4: width 5 gives 15 bytes, and (15 + 3) & ~3 = 16, so one pad
    // byte.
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
    // A positive height in the header means bottom-up rows, hence the loop from the last row.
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

}  // namespace BmpFile
