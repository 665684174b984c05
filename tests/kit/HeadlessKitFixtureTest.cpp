#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "kit/Kit.h"
#include "support/HeadlessKit.h"

namespace {

std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A test that rewrites a ranking file in its scratch folder must never reach
// the runtime folder's own file, which a player's rankings live in.
TEST(HeadlessKitFixture, RewritingALinkedGameFileLeavesTheRuntimeFolderAlone) {
    const std::string runtimeFile = std::string(LUMBARA_GAME_DIR) + "/Data/easyscore.dat";
    const std::string before = contents(runtimeFile);
    if (before.empty()) {
        GTEST_SKIP() << "the runtime folder has no ranking files";
    }
    {
        test::HeadlessKit kit(true, test::GameFiles::Link);
        EXPECT_EQ(contents("Data/easyscore.dat"), before);
        ASSERT_TRUE(kit::writeFileAtomically("Data/easyscore.dat", "1 2 3 TST\n"));
        EXPECT_EQ(contents("Data/easyscore.dat"), "1 2 3 TST\n");
    }
    EXPECT_EQ(contents(runtimeFile), before);
}

}  // namespace
