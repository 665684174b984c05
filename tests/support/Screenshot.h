// Pictures that tests keep for a person to look at, under
// <build>/screenshots: screens as BMP files (`convert
// build/screenshots/NAME.bmp -scale 300% NAME.png` makes a larger PNG of
// one), larger sheets as PNG.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace test {

// Keeps a picture (0x00RRGGBB, row by row from the top) as NAME.bmp; false
// when it could not be written.
bool saveScreenshot(const std::string& name, int width, int height, const std::vector<std::uint32_t>& pixels);
// Keeps a picture as NAME.png; false when it could not be written.
bool saveScreenshotPng(const std::string& name, int width, int height,
                       const std::vector<std::uint32_t>& pixels);
// Keeps the picture of the headless kit's latest present.
bool savePresentedFrame(const std::string& name);

}  // namespace test
