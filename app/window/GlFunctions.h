#pragma once
// The one way our renderer sees OpenGL: the 3.3 core entry points, linked from the system's
// libOpenGL (which dispatches to the context that is current, through GLX or EGL alike).
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/glcorearb.h>
