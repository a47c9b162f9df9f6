/*
 * Opens the window and its GL ES context in the order SDL needs: libraries, hints, subsystems,
 * attributes, window, context. Each failure is logged and returns false, leaving what was already
 * made in the SdlWindow, whose destructor takes it down.
 */
#include "engine/window/sdl_window.h"

#include "engine/core/log.h"
#include "engine/render/gl.h"
#include "engine/render/gles_library.h"
#include "engine/render/sdl_library.h"
#include "engine/window/display_check.h"

namespace engine::render {

SdlWindow::~SdlWindow() {
  if (std::string why; !openSdl(why)) return;  // nothing was opened
  // The context goes before the window it was made for, and both before the video subsystem they
  // depend on.
  if (context != nullptr) sdl().GL_DeleteContext(context);
  if (window != nullptr) sdl().DestroyWindow(window);
  sdl().QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
}

bool openSdlWindow(const WindowOptions& options, SdlWindow& out) {
  // The second library is tried only once the first has opened, so `why` tells of the one that
  // failed.
  if (std::string why; !openSdl(why) || !openGles(why)) {
    logError("window: {}; run with --headless to play without a window", why);
    return false;
  }
  prepareVideoHints();
  if (sdl().InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) != 0) {
    logError("window: no display ({}); run with --headless to play without a window", sdl().GetError());
    return false;
  }
  // SDL applies these attributes when it creates the window and context, so they must be set
  // before both.
  sdl().GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  sdl().GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  sdl().GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  sdl().GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  sdl().GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  sdl().GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  out.window = sdl().CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.size.x,
                                  options.size.y, flags);
  if (out.window == nullptr) {
    logError("window: cannot open a {}x{} window: {}", options.size.x, options.size.y, sdl().GetError());
    return false;
  }
  sdl().SetWindowMinimumSize(out.window, 640, 360);
  out.context = sdl().GL_CreateContext(out.window);
  if (out.context == nullptr) {
    logError("window: no OpenGL ES 3.0 context: {}", sdl().GetError());
    return false;
  }
  // Asks for swaps to wait for the screen's refresh, which paces runWindow's loop; it acts on the
  // context just made current.
  sdl().GL_SetSwapInterval(1);
  logInfo("window: {} on {}", reinterpret_cast<const char*>(glGetString(GL_VERSION)),
          reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
  return true;
}

}  // namespace engine::render
