#pragma once
// A window that shows the frames something else drives: a QA script run where a person can
// watch it. Each frame the runtime steps is drawn when it ends, held to real time so the
// run plays at the game's own pace; closing the window asks the game to quit. The window
// takes no input: the script is the player.

#include "engine/core/runtime.h"

#include <SDL.h>
#include <glm/glm.hpp>

#include <memory>

namespace engine::render {

class Renderer;
struct SdlWindow;

class WatchedFrames : public Service {
 public:
  explicit WatchedFrames(Runtime& runtime);
  ~WatchedFrames() override;

  /// Opens the window, `size` pixels; false, with the reason logged, when it cannot.
  bool open(glm::ivec2 size = {1280, 720});
  /// Draws the frame that just ended and waits out the rest of its real time.
  void frameEnd() override;

 private:
  Runtime& runtime_;
  std::unique_ptr<SdlWindow> window_;
  std::unique_ptr<Renderer> renderer_;
  Uint64 shownAt_ = 0;
};

}  // namespace engine::render
