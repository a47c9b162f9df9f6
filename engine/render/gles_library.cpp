#include "engine/render/gles_library.h"

#include "engine/core/shared_library.h"
#include "engine/render/gl.h"

namespace engine::render {
namespace {

// What opening libGLESv2 said: empty once every function of gl.h was found.
const std::string& glesUnusable() {
  static const std::string unusable = [] {
    static SharedLibrary library({"libGLESv2.so.2"});
    // The pointers are set here once, before any context exists, and only read after.
#define RAMPAGE_FIND(name, type) library.find(engine::name, #name);
    RAMPAGE_GLES_FUNCTIONS(RAMPAGE_FIND)
#undef RAMPAGE_FIND
    return library.error().empty() ? std::string() : "the drawing library cannot be used (" + library.error() + ")";
  }();
  return unusable;
}

const OpenedFunctions<EglFunctions>& eglLibrary() {
  static const OpenedFunctions<EglFunctions> opened = [] {
    static SharedLibrary library({"libEGL.so.1"});
    OpenedFunctions<EglFunctions> result;
#define RAMPAGE_FIND(name, type) library.find(result.functions.name, "egl" #name);
    RAMPAGE_EGL_FUNCTIONS(RAMPAGE_FIND)
#undef RAMPAGE_FIND
    if (!library.error().empty()) result.unusable = "the display library cannot be used (" + library.error() + ")";
    return result;
  }();
  return opened;
}

}  // namespace

bool openGles(std::string& why) {
  why = glesUnusable();
  return why.empty();
}

bool openEgl(std::string& why) {
  why = eglLibrary().unusable;
  return why.empty();
}

const EglFunctions& egl() { return eglLibrary().usable(); }

}  // namespace engine::render
