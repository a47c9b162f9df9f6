#pragma once
// A point of view the renderer draws the scene from: where it is comes from its object,
// what it sees from these settings. Cameras are drawn in increasing `depth`, each into its
// `viewport`, so a minimap camera with a higher depth lands in a corner over the main view.
// Views look along the object's +Z with +Y up and +X to the right.

#include "engine/core/component.h"

#include <glm/glm.hpp>

namespace engine {

class Camera : public Component {
 public:
  /// Vertical field of view in degrees (perspective cameras).
  float fieldOfView = 60.0f;
  /// Distances in units from the camera to the nearest and farthest things drawn.
  float nearClip = 0.3f;
  float farClip = 1000.0f;
  /// What is left where nothing is drawn: red, green, blue, alpha in 0..1.
  glm::vec4 clearColour{0.19f, 0.30f, 0.47f, 1.0f};
  /// The part of the window drawn into, as shares of its size: left, bottom, width, height.
  glm::vec4 viewport{0.0f, 0.0f, 1.0f, 1.0f};
  /// Draw order: lower first.
  int depth = 0;
  /// A parallel projection (maps, overlays) instead of a perspective one.
  bool orthographic = false;
  /// Half the view's height in units, for an orthographic camera.
  float orthographicSize = 5.0f;

  /// World to view space: the inverse of the object's placement, scale ignored.
  glm::mat4 viewMatrix() const;
  /// View to clip space, for a viewport `aspect` times as wide as it is high.
  glm::mat4 projectionMatrix(float aspect) const;
};

}  // namespace engine
