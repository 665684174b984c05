/*
 * Maps a SceneId number to a new scene through a table of factory functions, one make
 * instantiation per scene type, kept in SceneId order.
 */
#include "scenes/SceneFactory.h"

#include "scenes/Logo.h"
#include "scenes/MultiPlay.h"
#include "scenes/Option.h"
#include "scenes/ScoreDisplay.h"
#include "scenes/SoloPlay.h"
#include "scenes/Title.h"
#include "shell/Mode.h"
#include "shell/SceneId.h"

namespace {

using Maker = std::unique_ptr<Mode> (*)();

template <class Scene>
std::unique_ptr<Mode> make() {
    return std::make_unique<Scene>();
}

// One entry per SceneId.
constexpr Maker kMakers[6] = {
    make<Logo>, make<Title>, make<Option>, make<ScoreDisplay>, make<SoloPlay>, make<MultiPlay>,
};

}  // namespace

std::unique_ptr<Mode> createScene(int sceneId) {
    // Numbers outside the table give the base Mode instead of indexing past kMakers.
    if (sceneId < 0 || sceneId >= 6) {
        return std::make_unique<Mode>();
    }
    return kMakers[sceneId]();
}
