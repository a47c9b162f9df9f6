#pragma once
// The shape of the picture the UI is shown on. Canvases lay their widgets out on the 1280 x 720
// reference widened to a wider picture's shape (a phone's 20:9, say) or made taller for a
// taller one (a 4:3 tablet), never smaller: a widget anchored to an edge sits at the picture's
// edge, a panel that fills its canvas fills the picture, and what is anchored to the centre
// keeps the whole reference area round it. A 16:9 picture lays out on the reference as it is,
// and so does a run that shows no picture (headless play, scripts, the bot).
//
// Whatever shows the picture tells the shape: the window before it hands on a frame's input, a
// script's window and the screenshot before their frames. The renderer only reads it: it draws
// the layout as it is, centred with bars on a picture of another shape, so a tap and the
// picture it lands on always agree.

#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"

#include <glm/glm.hpp>

namespace engine {

class UiScreen : public Service {
 public:
  explicit UiScreen(Runtime&) {}
  /// The UI is shown on a picture of `pixels` from now on.
  void showOn(glm::ivec2 pixels);
  /// The canvases' size in reference pixels.
  glm::vec2 canvasSize() const { return canvasSize_; }

 private:
  glm::vec2 canvasSize_{Canvas::kReferenceWidth, Canvas::kReferenceHeight};
};

/// The canvases' size for a picture of `pixels`: the reference, widened or made taller to the
/// picture's shape.
glm::vec2 canvasSizeFor(glm::ivec2 pixels);
/// The canvases' size in `runtime`: its UiScreen's, or the reference when no picture was shown.
glm::vec2 canvasSizeIn(const Runtime& runtime);

}  // namespace engine
