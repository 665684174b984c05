/*
 * Keeps pictures under a screenshots folder beside the runtime folder, so a person can look at
 * them later. BMP files go through writeBmp, which makes the folder itself. PNG files are first
 * repacked into plain RGB bytes and then written with stb_image_write, after the folder has been
 * made. savePresentedFrame takes the headless kit's latest presented frame and its screen size.
 * Each save first checks the size against the pixel count and returns false when they do not fit.
 */
#include "support/Screenshot.h"

#include <stb_image_write.h>

#include <filesystem>

#include "support/HeadlessKit.h"
#include "support/headless/Headless.h"

namespace test {

namespace {

// Rejects sizes of zero or less and vectors too short for width times height, so the pixel reads
// below stay in bounds; extra pixels are ignored.
bool fits(int width, int height, const std::vector<std::uint32_t>& pixels) {
    return width > 0 && height > 0 && pixels.size() >= static_cast<std::size_t>(width) * height;
}

std::filesystem::path screenshotFolder() {
    // The folder beside LUMBARA_GAME_DIR, under the same parent.
    return std::filesystem::path(LUMBARA_GAME_DIR).parent_path() / "screenshots";
}

}  // namespace

bool saveScreenshot(const std::string& name, int width, int height,
                    const std::vector<std::uint32_t>& pixels) {
    return fits(width, height, pixels) &&
           writeBmp((screenshotFolder() / (name + ".bmp")).string(), width, height, pixels);
}

bool saveScreenshotPng(const std::string& name, int width, int height,
                       const std::vector<std::uint32_t>& pixels) {
    if (!fits(width, height, pixels)) {
        return false;
    }
    std::vector<unsigned char> rgb;
    rgb.reserve(static_cast<std::size_t>(width) * height * 3);
    // Unpacks each 0x00RRGGBB value into red, green and blue bytes: 0x00112233 gives 0x11, 0x22,
    // 0x33.
    for (std::size_t i = 0; i < static_cast<std::size_t>(width) * height; ++i) {
        rgb.push_back(static_cast<unsigned char>(pixels[i] >> 16));
        rgb.push_back(static_cast<unsigned char>(pixels[i] >> 8));
        rgb.push_back(static_cast<unsigned char>(pixels[i]));
    }
    std::error_code ignored;
    std::filesystem::create_directories(screenshotFolder(), ignored);
    const std::string path = (screenshotFolder() / (name + ".png")).string();
    // The row stride is width * 3, since PNG rows here carry no padding; stbi_write_png returns 0
    // on failure.
    return stbi_write_png(path.c_str(), width, height, 3, rgb.data(), width * 3) != 0;
}

bool savePresentedFrame(const std::string& name) {
    return saveScreenshot(name, kit::headless::screenWidth(), kit::headless::screenHeight(),
                          kit::headless::presentedFrame());
}

}  // namespace test
