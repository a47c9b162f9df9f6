#pragma once
// Where a widget sits on its canvas, in reference pixels (origin at the top-left, y pointing
// down; the canvas is 1280 x 720, or wider or taller to the picture's shape: ui_screen.h). A
// UiRect places its object's rect inside the rect of the nearest ancestor that has one (or the
// whole canvas): the `pivot` point of the rect is put at the `anchor` point of the parent's
// rect, moved by `position`. An object without a UiRect fills its parent's rect, so a panel's
// background Image needs no rect of its own, and fills the whole picture on any shape.

#include "engine/core/component.h"

#include <glm/glm.hpp>

namespace engine {

class UiRect : public Component {
 public:
  glm::vec2 anchor{0.5f, 0.5f};    ///< point of the parent's rect, 0..1 from its top-left
  glm::vec2 pivot{0.5f, 0.5f};     ///< point of this rect put at the anchor, 0..1 from its top-left
  glm::vec2 position{0.0f, 0.0f};  ///< offset from the anchor, reference pixels
  glm::vec2 size{160.0f, 40.0f};   ///< reference pixels
};

/// An axis-aligned rectangle in reference pixels.
struct ScreenRect {
  glm::vec2 min{0.0f};
  glm::vec2 max{0.0f};
  /// True when `point` lies inside or on the edge.
  bool contains(glm::vec2 point) const {
    return point.x >= min.x && point.y >= min.y && point.x <= max.x && point.y <= max.y;
  }
  glm::vec2 size() const { return max - min; }
};

/// The rect of `object` on its canvas, composing the UiRects from the canvas down. Cost is
/// proportional to the object's depth.
ScreenRect layoutRect(const SceneObject& object);

}  // namespace engine
