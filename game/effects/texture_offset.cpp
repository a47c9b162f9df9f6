/*
 * Scrolls a texture by deriving the offset from total game time each frame instead of adding up
 * steps.
 */
#include "game/effects/texture_offset.h"

#include "engine/core/clock.h"
#include "engine/core/runtime.h"
#include "engine/core/type_registry.h"

namespace game {

RAMPAGE_COMPONENT(TextureOffset) {
  d.field("scrollSpeed", &TextureOffset::scrollSpeed);
  d.field("rend", &TextureOffset::rend);
}

void TextureOffset::onStart() { rend.reset(object().getComponent<engine::ShapeRenderer>()); }

void TextureOffset::onFrame() {
  const auto seconds = static_cast<float>(runtime().clock().gameTime());
  // At scrollSpeed 0.5, 10 s of game time gives (0, 5).
  rend->material(0).setTextureOffset("_MainTex", glm::vec2(0.0f, seconds * scrollSpeed));
}

}  // namespace game
