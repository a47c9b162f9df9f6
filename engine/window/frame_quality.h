#pragma once
// The renderer's quality in the window, as the game's "quality" setting asks: "low",
// "medium" or "high" for good, or "auto" (the default), which follows the frames' length.

#include "engine/core/runtime.h"
#include "engine/render/render_quality.h"
#include "engine/render/renderer.h"

namespace engine::render {

class FrameQuality {
 public:
  /// Reads the setting; an unknown value is logged and taken as "auto".
  explicit FrameQuality(Runtime& runtime);

  /// Sets the quality of the first frame.
  void start(Renderer& renderer) const;
  /// After a whole frame of `seconds`: sets the quality to draw the next one at.
  void frame(float seconds, Renderer& renderer);

 private:
  bool automatic_ = true;
  AutoQuality auto_;
};

}  // namespace engine::render
