#pragma once
// The GL ES 3.0 API: through libepoxy on a desktop (which finds the driver's entry points), from
// Emscripten's own headers in the browser (where the calls go straight to WebGL2).
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif
