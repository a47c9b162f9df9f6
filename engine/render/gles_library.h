#pragma once
// OpenGL ES and EGL, opened at run time: only a window or a headless picture (screenshots,
// picture tests, the drawn benchmarks) draws, and a run that draws nothing should not map
// and relocate them at its start (gl.h says how the gl functions are reached).
//
// Call openGles where a context is first made and say why when it cannot; the headless
// context also calls openEgl, and code that runs only after that calls egl().

#define EGL_EGL_PROTOTYPES 0
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <string>

namespace engine::render {

/// Opens libGLESv2 the first time and points gl.h's functions at it; false when it cannot
/// be used, with `why` set ("the drawing library cannot be used (libGLESv2.so.2: cannot open
/// shared object file: ...)").
bool openGles(std::string& why);

// Every EGL function the headless context calls, without its egl prefix.
#define RAMPAGE_EGL_FUNCTIONS(F)              \
  F(BindAPI, PFNEGLBINDAPIPROC)               \
  F(ChooseConfig, PFNEGLCHOOSECONFIGPROC)     \
  F(CreateContext, PFNEGLCREATECONTEXTPROC)   \
  F(DestroyContext, PFNEGLDESTROYCONTEXTPROC) \
  F(GetDisplay, PFNEGLGETDISPLAYPROC)         \
  F(GetError, PFNEGLGETERRORPROC)             \
  F(GetProcAddress, PFNEGLGETPROCADDRESSPROC) \
  F(Initialize, PFNEGLINITIALIZEPROC)         \
  F(MakeCurrent, PFNEGLMAKECURRENTPROC)       \
  F(Terminate, PFNEGLTERMINATEPROC)

#define RAMPAGE_EGL_MEMBER(name, type) type name = nullptr;
/// EGL's functions: `egl().GetDisplay(...)` calls eglGetDisplay.
struct EglFunctions {
  RAMPAGE_EGL_FUNCTIONS(RAMPAGE_EGL_MEMBER)
};
#undef RAMPAGE_EGL_MEMBER

/// Opens libEGL the first time; false when it cannot be used, with `why` set.
bool openEgl(std::string& why);
/// The functions, once openEgl has said yes.
const EglFunctions& egl();

}  // namespace engine::render
