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

using Maker = Mode* (*)();

template <class Scene>
Mode* make() {
    return new Scene();
}

// One entry per SceneId.
constexpr Maker kMakers[6] = {
    make<Logo>, make<Title>, make<Option>, make<ScoreDisplay>, make<SoloPlay>, make<MultiPlay>,
};

}  // namespace

Mode* createScene(int sceneId) {
    if (sceneId < 0 || sceneId >= 6) {
        return new Mode();
    }
    return kMakers[sceneId]();
}
