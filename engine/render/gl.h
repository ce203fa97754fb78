#pragma once
// OpenGL ES 3.0 for the renderer's own sources; never include it from a public header.
#include <GLES3/gl3.h>
