// Renders the title menu, a ranking page and the option screen with the game's own pictures and
// keeps them as PPM files under <build>/screenshots for a person to look at
// (`convert title-menu.ppm title-menu.png` makes a PNG of one). Skipped when
// the runtime folder's images have not been made.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "SceneRig.h"
#include "kit/Headless.h"
#include "scenes/ScoreDisplay.h"
#include "scenes/Title.h"

namespace {

namespace fs = std::filesystem;

const fs::path kGameDir = LUMBARA_GAME_DIR;

// Writes the presented picture as a binary PPM; returns how many of its
// pixels are not black.
int savePresented(const std::string& name) {
    fs::path folder = kGameDir.parent_path() / "screenshots";
    fs::create_directories(folder);
    int w = kit::headless::screenWidth();
    int h = kit::headless::screenHeight();
    const std::vector<std::uint32_t>& frame = kit::headless::presentedFrame();
    std::FILE* file = std::fopen((folder / (name + ".ppm")).string().c_str(), "wb");
    if (file == nullptr) {
        ADD_FAILURE() << "cannot write " << name;
        return 0;
    }
    std::fprintf(file, "P6\n%d %d\n255\n", w, h);
    int lit = 0;
    for (int i = 0; i < w * h && i < static_cast<int>(frame.size()); ++i) {
        unsigned char rgb[3] = {static_cast<unsigned char>(frame[i] >> 16),
                                static_cast<unsigned char>(frame[i] >> 8),
                                static_cast<unsigned char>(frame[i])};
        std::fwrite(rgb, 1, 3, file);
        lit += (frame[i] & 0xFFFFFF) != 0 ? 1 : 0;
    }
    std::fclose(file);
    return lit;
}

TEST(SceneScreenshots, TitleMenuRankingPageAndOptions) {
    if (!test::gameFilesPresent()) {
        GTEST_SKIP() << "the game's images are not made yet";
    }
    // The runtime folder's files, linked: the scenes only read them.
    test::HeadlessKit scratch(false, test::GameFiles::Link);
    {
        SceneRig rig(SceneId::Title, false);
        for (int i = 0; i < 65 + 40; ++i) {
            rig.frame();
        }
        ASSERT_EQ(rig.scene<Title>()->state, 1);
        EXPECT_GT(savePresented("title-menu"), 320 * 240 / 2);
    }
    {
        SceneRig rig(SceneId::ScoreDisplay, false);
        while (rig.scene<ScoreDisplay>() == nullptr || rig.scene<ScoreDisplay>()->counter <= 300) {
            rig.frame();
        }
        EXPECT_GT(savePresented("ranking-easy"), 320 * 240 / 2);
    }
    {
        SceneRig rig(SceneId::Option, false);
        rig.frame();
        EXPECT_GT(savePresented("option"), 320 * 240 / 2);
    }
}

}  // namespace
