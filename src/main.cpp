// The entry point: the game's whole run. The command line is not used.
#include "kit/Kit.h"
#include "kit/sdl/SdlBackend.h"
#include "scenes/SceneFactory.h"
#include "shell/Application.h"

int main() {
    // The real window, keyboard, joypads and sound, for the whole run.
    kit::SdlBackend sdl;
    kit::useBackend(sdl.parts());
    // Started from any folder, it plays from its own (shell/GameFolder.h).
    return runGame(createScene, FilesFrom::GameFolder);
}
