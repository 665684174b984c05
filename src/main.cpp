// The entry point: the game's whole run. The command line is not used.
#include "scenes/SceneFactory.h"
#include "shell/Application.h"

int main() { return runGame(createScene); }
