// A block of 32-bit pixels (0x00RRGGBB), row by row without padding: the
// decoded images and the back buffer.
#pragma once

#include <cstdint>
#include <vector>

namespace kit {

class Surface {
public:
    Surface() = default;
    Surface(int width, int height);

    // Makes the surface width x height, all black.
    void resize(int width, int height);
    void fill(std::uint32_t colour);

    int width() const { return width_; }
    int height() const { return height_; }
    std::uint32_t* row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
    const std::uint32_t* row(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
    std::uint32_t at(int x, int y) const { return row(y)[x]; }
    std::vector<std::uint32_t>& pixels() { return pixels_; }
    const std::vector<std::uint32_t>& pixels() const { return pixels_; }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;
};

}  // namespace kit
