// Must not compile: scene files are loaded above the scene graph.
#include "engine/data/SceneLoader.h"
