#include "engine/window/watched_frames.h"

#include "engine/render/gl.h"
#include "engine/render/renderer.h"
#include "engine/render/sdl_library.h"
#include "engine/ui/ui_screen.h"
#include "engine/window/frame_quality.h"
#include "engine/window/sdl_window.h"

namespace engine::render {

WatchedFrames::WatchedFrames(Runtime& runtime) : runtime_(runtime) {}

WatchedFrames::~WatchedFrames() {
  renderer_.reset();  // its GL objects go before the context
  window_.reset();
}

bool WatchedFrames::open(glm::ivec2 size) {
  auto window = std::make_unique<SdlWindow>();
  WindowOptions options;
  options.size = size;
  options.title = "Dino Rampage (script)";
  if (!openSdlWindow(options, *window)) return false;
  window_ = std::move(window);
  glm::ivec2 drawable;
  sdl().GL_GetDrawableSize(window_->window, &drawable.x, &drawable.y);
  runtime_.service<UiScreen>().showOn(drawable);  // from the script's first frame on
  renderer_ = std::make_unique<Renderer>();
  FrameQuality(runtime_).start(*renderer_);
  shownAt_ = sdl().GetPerformanceCounter();
  return true;
}

void WatchedFrames::frameEnd() {
  if (!window_) return;
  for (SDL_Event event; sdl().PollEvent(&event);) {
    if (event.type == SDL_QUIT) runtime_.requestQuit();
  }
  glm::ivec2 drawable;
  sdl().GL_GetDrawableSize(window_->window, &drawable.x, &drawable.y);
  runtime_.service<UiScreen>().showOn(drawable);  // the UI takes the window's shape, resized or not
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  renderer_->render(runtime_.scene(), drawable);
  sdl().GL_SwapWindow(window_->window);
  // A script steps frames as fast as it can; a person watches them at the frame's own length.
  const double frame = runtime_.clock().realFrameTime();
  const double spent = double(sdl().GetPerformanceCounter() - shownAt_) / double(sdl().GetPerformanceFrequency());
  if (spent < frame) sdl().Delay(static_cast<Uint32>((frame - spent) * 1000.0));
  shownAt_ = sdl().GetPerformanceCounter();
}

}  // namespace engine::render
