// Must not compile: the game is above the scene graph.
#include <game/GameController.h>
