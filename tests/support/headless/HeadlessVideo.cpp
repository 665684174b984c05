/*
 * Video that only remembers. open resets the frame, the counter and the quit flag, then logs fixed
 * driver lines. Each present stores a colour-reduced copy of the screen, and close logs how many
 * frames were presented.
 */
#include "support/headless/HeadlessVideo.h"

#include "kit/files/KitLog.h"
#include "kit/picture/ColourDepth.h"

namespace kit {

bool HeadlessVideo::open(const KitConfig& config, KitLog& log, std::string&) {
    frame_.clear();
    colourBits_ = config.colourBits;
    presents_ = 0;
    quit_ = false;
    log.line("video driver: headless");
    log.line("renderer: software (memory)");
    log.line("pacing: none (headless)");
    return true;
}

void HeadlessVideo::close(KitLog& log) { log.line("frames presented: " + std::to_string(presents_)); }

void HeadlessVideo::present(const Surface& screen) {
    const std::vector<std::uint32_t>& pixels = screen.pixels();
    // The frame is resized on each present, so a change in screen size shows up at the next
    // present.
    frame_.resize(pixels.size());
    // Reduces the pixels to the colour depth taken from the config at open.
    reduceColourDepth(pixels.data(), frame_.data(), pixels.size(), colourBits_);
    ++presents_;
}

}  // namespace kit
