#pragma once
// A full-screen veil of one colour over the scene's view: the renderer draws it last, over
// everything, at `opacity`. Fades to and from black are opacity tweens (Tweens::tweenFade).

#include "engine/core/component.h"

#include <glm/glm.hpp>

namespace engine {

class ScreenFade : public Component {
 public:
  /// How much of the view the colour covers: 0 not at all, 1 entirely.
  float opacity = 0.0f;
  glm::vec3 colour{0.0f};

  /// Sets the opacity, kept within 0..1 (an elastic fade swings past its ends).
  void setOpacity(float value);
};

}  // namespace engine
