// Renders the title menu, a ranking page and the option screen with the
// game's own pictures and keeps them under <build>/screenshots for a person
// to look at. Skipped when the runtime folder's images have not been made.
#include <gtest/gtest.h>

#include "SceneRig.h"
#include "scenes/ScoreDisplay.h"
#include "scenes/Title.h"
#include "support/Screenshot.h"
#include "support/headless/Headless.h"

namespace {

// How many pixels of the presented picture are not black.
int litPixels() {
    int lit = 0;
    for (std::uint32_t pixel : kit::headless::presentedFrame()) {
        lit += (pixel & 0xFFFFFF) != 0 ? 1 : 0;
    }
    return lit;
}

TEST(SceneScreenshots, TitleMenuRankingPageAndOptions) {
    if (!test::gameFilesPresent()) {
        GTEST_SKIP() << "the game's images are not made yet";
    }
    // The runtime folder's files, linked: the scenes only read them.
    test::HeadlessKit scratch(false, test::GameFiles::Link);
    {
        SceneRig rig(SceneId::Title);
        rig.frames(65 + 40);
        ASSERT_EQ(rig.scene<Title>()->state, Title::Menu);
        EXPECT_TRUE(test::savePresentedFrame("title-menu"));
        EXPECT_GT(litPixels(), 320 * 240 / 2);
    }
    {
        SceneRig rig(SceneId::ScoreDisplay);
        while (rig.scene<ScoreDisplay>() == nullptr || rig.scene<ScoreDisplay>()->counter <= 300) {
            rig.frame();
        }
        EXPECT_TRUE(test::savePresentedFrame("ranking-easy"));
        EXPECT_GT(litPixels(), 320 * 240 / 2);
    }
    {
        SceneRig rig(SceneId::Option);
        rig.frame();
        EXPECT_TRUE(test::savePresentedFrame("option"));
        EXPECT_GT(litPixels(), 320 * 240 / 2);
    }
}

}  // namespace
