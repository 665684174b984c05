// The entry point: the game's whole run. The command line is not used.
#include "scenes/SceneFactory.h"
#include "shell/Application.h"

// Started from any folder, it plays from its own (shell/GameFolder.h).
int main() { return runGame(createScene, FilesFrom::GameFolder); }
