#pragma once
// The one place that includes the OpenGL ES 3.0 API: the desktop build and a phone build
// draw with the same calls.

#include <GLES3/gl3.h>
