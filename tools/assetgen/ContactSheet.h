// One review picture of the whole image pack: every picture, enlarged when
// small, with each rectangle the game cuts outlined and labelled.
#pragma once

#include <string>
#include <vector>

#include "ImageSet.h"

namespace ContactSheet {

Image compose(const std::vector<NamedImage>& images);
// Writes the sheet as PNG (through ImageMagick's convert); false on failure.
bool writePng(const std::string& pngPath, const std::vector<NamedImage>& images);

}  // namespace ContactSheet
