/*
 * Turns a camera's settings and its object's transform into the view and projection matrices, and
 * registers those settings as named fields. Both matrices are computed afresh on each call, so
 * changes take effect at once.
 */
#include "engine/camera/camera.h"

#include "engine/core/type_registry.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

RAMPAGE_COMPONENT(Camera) {
  d.field("fieldOfView", &Camera::fieldOfView);
  d.field("nearClip", &Camera::nearClip);
  d.field("farClip", &Camera::farClip);
  d.field("clearColour", &Camera::clearColour);
  d.field("viewport", &Camera::viewport);
  d.field("depth", &Camera::depth);
  d.field("orthographic", &Camera::orthographic);
  d.field("orthographicSize", &Camera::orthographicSize);
}

glm::mat4 Camera::viewMatrix() const {
  const Transform& transform = object().transform();
  // Rotation applies first, then translation; the other order would swing the position about the
  // world origin.
  glm::mat4 placement = glm::translate(glm::mat4(1.0f), transform.position()) * glm::mat4_cast(transform.rotation());
  return glm::inverse(placement);
}

glm::mat4 Camera::projectionMatrix(float aspect) const {
  // Left-handed: the view looks down +Z, as the transforms do.
  if (orthographic) {
    float halfHeight = orthographicSize;
    float halfWidth = halfHeight * aspect;
    // Depth maps to -1..1 in both projections. With size 5 and aspect 1.6 the view spans 16 by 10
    // units.
    return glm::orthoLH_NO(-halfWidth, halfWidth, -halfHeight, halfHeight, nearClip, farClip);
  }
  return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClip, farClip);
}

}  // namespace engine
