#pragma once

class Mode;

// Creates the scene of a SceneId (0 Logo .. 5 MultiPlay) with new.
Mode* createScene(int sceneId);
