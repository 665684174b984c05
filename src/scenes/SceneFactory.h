#pragma once

#include <memory>

#include "shell/Mode.h"

// Creates the scene of a SceneId (0 Logo .. 5 MultiPlay); any other number
// gives the base Mode.
std::unique_ptr<Mode> createScene(int sceneId);
