#include "engine/window/pointer_buttons.h"

#include "engine/ui/button.h"
#include "engine/ui/ui_hit_test.h"

namespace engine::render {

bool PointerButtons::down(Scene& scene, std::int64_t id, glm::vec2 point) {
  Button* button = buttonAt(scene, point);
  if (button == nullptr) return false;
  held_[id] = Handle<Button>(button);
  return true;
}

bool PointerButtons::up(Scene& scene, std::int64_t id, glm::vec2 point) {
  auto found = held_.find(id);
  if (found == held_.end()) return false;
  Handle<Button> button = found->second;
  held_.erase(found);
  // Still there, still under the pointer: the press counts. The button may replace the
  // scene, so nothing here touches it afterwards.
  return button && buttonAt(scene, point) == button.get() && button->press();
}

void PointerButtons::hover(Scene& scene, glm::vec2 point) { hovered_.reset(buttonAt(scene, point)); }

bool PointerButtons::holdsButton(std::int64_t id) const {
  auto found = held_.find(id);
  return found != held_.end() && found->second;
}

PointerLook PointerButtons::look() const {
  PointerLook look;
  look.hovered = hovered_.get();
  for (const auto& [id, button] : held_) {
    if (button) look.held = button.get();
  }
  return look;
}

}  // namespace engine::render
