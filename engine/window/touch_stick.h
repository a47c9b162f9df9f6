#pragma once
// The on-screen stick for touch play: a finger that lands in the lower-left part of the
// screen holds the stick there and steers by how far it moves from where it landed. Works
// in reference pixels, on the UI's canvas (ui_screen.h): 1280 x 720 unless told another size.

#include "engine/render/ui_item.h"
#include "engine/ui/canvas.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <optional>
#include <vector>

namespace engine::render {

class TouchStick {
 public:
  /// Reference pixels from the landing point to full deflection.
  static constexpr float kReach = 90.0f;
  /// Where a finger may land to take the stick: the left 40% and lower 60% of the screen.
  bool inStickZone(glm::vec2 point) const;
  /// The canvas the stick is on now; a stick at rest moves to its lower-left corner.
  void setCanvasSize(glm::vec2 size);

  /// A finger landed; true when it took the stick.
  bool fingerDown(std::int64_t finger, glm::vec2 point);
  /// A finger moved; true when it is the stick's.
  bool fingerMoved(std::int64_t finger, glm::vec2 point);
  /// A finger lifted; true when it was the stick's (the stick goes back to centre).
  bool fingerUp(std::int64_t finger);

  /// The steering: x right, y forward (screen up), no longer than 1.
  glm::vec2 value() const;
  bool held() const { return finger_.has_value(); }
  /// The stick's base and knob, while touch play is on.
  std::vector<UiItem> overlay() const;

 private:
  glm::vec2 restingCentre() const { return {170.0f, canvasSize_.y - 160.0f}; }

  std::optional<std::int64_t> finger_;
  glm::vec2 canvasSize_{Canvas::kReferenceWidth, Canvas::kReferenceHeight};
  glm::vec2 centre_{restingCentre()};
  glm::vec2 knob_{restingCentre()};
};

}  // namespace engine::render
