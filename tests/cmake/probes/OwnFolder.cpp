// Must compile: the scene graph sees its own folder.
#include "engine/core/Engine.h"
