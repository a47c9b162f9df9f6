#pragma once
// Presses UI buttons with the mouse and with fingers, as players expect: a button is held
// when a pointer goes down on it and runs (Button::press) when that pointer comes up still on
// it; sliding off lets it go without pressing. A pointer that goes down on a modal panel's
// backdrop belongs to the panel until it comes up: it presses nothing under the panel. Points
// are in reference pixels.

#include "engine/core/handle.h"
#include "engine/render/ui_reader.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <map>
#include <set>

namespace engine {
class Button;
class Scene;
}  // namespace engine

namespace engine::render {

class PointerButtons {
 public:
  /// Pointer `id` went down at `point`; true when it landed on a button or a modal panel (the
  /// press is the UI's, so the camera and the touch stick should not take it).
  bool down(Scene& scene, std::int64_t id, glm::vec2 point);
  /// Pointer `id` came up at `point`; true when that ran a button.
  bool up(Scene& scene, std::int64_t id, glm::vec2 point);
  /// The mouse moved to `point` (no button needed): the button under it looks hovered.
  void hover(Scene& scene, glm::vec2 point);
  /// True while pointer `id` holds a button, or went down on a modal panel.
  bool holdsPress(std::int64_t id) const;
  /// How buttons should look now.
  PointerLook look() const;

 private:
  std::map<std::int64_t, Handle<Button>> held_;
  std::set<std::int64_t> onPanel_;
  Handle<Button> hovered_;
};

}  // namespace engine::render
