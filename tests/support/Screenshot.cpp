#include "support/Screenshot.h"

#include <filesystem>

#include "kit/Headless.h"
#include "support/HeadlessKit.h"

namespace test {

bool saveScreenshot(const std::string& name, int width, int height,
                    const std::vector<std::uint32_t>& pixels) {
    if (width <= 0 || height <= 0 || pixels.size() < static_cast<std::size_t>(width) * height) {
        return false;
    }
    const std::filesystem::path folder =
        std::filesystem::path(LUMBARA_GAME_DIR).parent_path() / "screenshots";
    return writeBmp((folder / (name + ".bmp")).string(), width, height, pixels);
}

bool savePresentedFrame(const std::string& name) {
    return saveScreenshot(name, kit::headless::screenWidth(), kit::headless::screenHeight(),
                          kit::headless::presentedFrame());
}

}  // namespace test
