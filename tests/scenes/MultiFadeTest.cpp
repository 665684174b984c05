// The scene's fades: the plain overlay fading out over the match background
// at its start and in over it at its end. The band above the seats (y 0 to
// 15) shows nothing else, so it shows the fade alone.
#include <gtest/gtest.h>

#include "MultiRig.h"
#include "kit/Kit.h"
#include "support/headless/Headless.h"

namespace {

// The background opaque and the overlay at the given alpha, drawn with the
// kit alone; a negative alpha draws nothing visible.
std::vector<std::uint32_t> expectedBand(MultiRig& d, int alpha) {
    return SceneRig::reference([&] {
        auto plain = [](int handle, int mode, int parameter) {
            kit::setBlend(mode, parameter);
            int cut = kit::cutImage(0, 0, 320, 240, handle);
            kit::drawImage(0, 0, cut, true);
            kit::deleteImage(cut);
        };
        plain(d.app().images[img(ImageId::Bg09)], 0, 255);
        if (alpha >= 255) {
            plain(d.app().images[img(ImageId::Blank)], 0, 255);
        } else {
            plain(d.app().images[img(ImageId::Blank)], 1, alpha < 0 ? 0 : alpha);
        }
    });
}

bool bandShows(const std::vector<std::uint32_t>& expected) {
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 320; ++x) {
            if (SceneRig::shown(x, y) != expected[static_cast<size_t>(y) * 320 + x]) {
                return false;
            }
        }
    }
    return true;
}

TEST(MultiFadeTest, OverlayFadesOutAtTheStartAndInAtTheEnd) {
    MultiRig d;
    d.frame();  // the start frame draws nothing
    for (std::uint32_t p : kit::headless::presentedFrame()) {
        ASSERT_EQ(p, 0u);
    }
    // Fade-in frame c draws the overlay at alpha 255 - 8c.
    for (int c = 1; c <= 33; ++c) {
        d.frame();
        if (c == 1 || c == 16 || c == 31 || c == 32 || c == 33) {
            EXPECT_TRUE(bandShows(expectedBand(d, 255 - 8 * c))) << "fade-in frame " << c;
        }
    }
    d.frames(900);
    ASSERT_EQ(d.matchState(), 16);
    // Fade-out frame c draws it at alpha 8c, opaque from frame 32 on.
    for (int c = 1; c <= 33; ++c) {
        d.frame();
        if (c == 1 || c == 16 || c == 31 || c == 32 || c == 33) {
            EXPECT_TRUE(bandShows(expectedBand(d, 8 * c))) << "fade-out frame " << c;
        }
    }
    d.frame();  // the leave frame draws nothing
    for (std::uint32_t p : kit::headless::presentedFrame()) {
        ASSERT_EQ(p, 0u);
    }
}

}  // namespace
