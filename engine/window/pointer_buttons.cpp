/*
 * Follows each pointer by its id from down to up. down notes the button or panel it landed on, up
 * forgets that and may press the button, and look reports what is held and hovered.
 */
#include "engine/window/pointer_buttons.h"

#include "engine/ui/button.h"
#include "engine/ui/ui_hit_test.h"

namespace engine::render {

bool PointerButtons::down(Scene& scene, std::int64_t id, glm::vec2 point) {
  const UiHit hit = uiHitAt(scene, point);
  if (hit.button != nullptr) {
    held_[id] = Handle<Button>(hit.button);
  } else if (hit.blocker != nullptr) {
    onPanel_.insert(id);
  }
  return hit.taken();
}

bool PointerButtons::up(Scene& scene, std::int64_t id, glm::vec2 point) {
  onPanel_.erase(id);
  auto found = held_.find(id);
  if (found == held_.end()) return false;
  // Copied out because the erase destroys the map's entry, and done before the press so that held_
  // is already up to date when the button runs.
  Handle<Button> button = found->second;
  held_.erase(found);
  // Still there, still under the pointer: the press counts. The button may replace the
  // scene, so nothing here touches it afterwards.
  return button && buttonAt(scene, point) == button.get() && button->press();
}

void PointerButtons::hover(Scene& scene, glm::vec2 point) { hovered_.reset(buttonAt(scene, point)); }

bool PointerButtons::holdsPress(std::int64_t id) const {
  auto found = held_.find(id);
  // A held button that has since gone no longer counts.
  return (found != held_.end() && found->second) || onPanel_.contains(id);
}

PointerLook PointerButtons::look() const {
  PointerLook look;
  look.hovered = hovered_.get();
  for (const auto& [id, button] : held_) {
    // With several buttons held, the one with the highest pointer id wins, as the map runs in id
    // order.
    if (button) look.held = button.get();
  }
  return look;
}

}  // namespace engine::render
