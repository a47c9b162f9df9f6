#include "engine/render/headless_context.h"

#include "engine/render/gl.h"
#include "engine/render/gles_library.h"

#include <fmt/format.h>

namespace engine::render {

namespace {

// Mesa's surfaceless platform needs no X server and no /dev/dri; the default display is the
// fallback for other EGL vendors.
EGLDisplay openDisplay() {
  auto getPlatformDisplay =
      reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(egl().GetProcAddress("eglGetPlatformDisplayEXT"));
  if (getPlatformDisplay != nullptr) {
    EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display != EGL_NO_DISPLAY && egl().Initialize(display, nullptr, nullptr)) return display;
  }
  EGLDisplay display = egl().GetDisplay(EGL_DEFAULT_DISPLAY);
  if (display != EGL_NO_DISPLAY && egl().Initialize(display, nullptr, nullptr)) return display;
  return EGL_NO_DISPLAY;
}

EGLConfig chooseConfig(EGLDisplay display) {
  const EGLint wanted[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT, EGL_NONE};
  EGLConfig config = nullptr;
  EGLint count = 0;
  if (!egl().ChooseConfig(display, wanted, &config, 1, &count) || count == 0) return nullptr;
  return config;
}

}  // namespace

std::unique_ptr<HeadlessContext> HeadlessContext::create(std::string& error) {
  if (!openEgl(error) || !openGles(error)) return nullptr;
  EGLDisplay display = openDisplay();
  if (display == EGL_NO_DISPLAY) {
    error = "EGL has no display (install libegl-mesa0 and libgl1-mesa-dri)";
    return nullptr;
  }
  egl().BindAPI(EGL_OPENGL_ES_API);
  // A context without a config is fine on the surfaceless platform: we only draw into
  // framebuffer objects.
  EGLConfig config = chooseConfig(display);
  const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
  EGLContext context = egl().CreateContext(display, config, EGL_NO_CONTEXT, attributes);
  if (context == EGL_NO_CONTEXT || !egl().MakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
    error = fmt::format("EGL cannot create an OpenGL ES 3.0 context (error 0x{:x})", egl().GetError());
    if (context != EGL_NO_CONTEXT) egl().DestroyContext(display, context);
    egl().Terminate(display);
    return nullptr;
  }
  std::unique_ptr<HeadlessContext> created(new HeadlessContext);
  created->display_ = display;
  created->context_ = context;
  return created;
}

// The display stays initialised: terminating it unloads the driver, and the next context
// (the next screenshot or test) would load it all again.
HeadlessContext::~HeadlessContext() {
  egl().MakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  egl().DestroyContext(display_, context_);
}

std::string HeadlessContext::rendererName() const {
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return name != nullptr ? name : "unknown";
}

}  // namespace engine::render
