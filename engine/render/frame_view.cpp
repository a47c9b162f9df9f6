/*
 * Builds the camera's view and projection matrices.
 */
#include "engine/render/frame_view.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine::render {

glm::mat4 viewFromPose(glm::vec3 position, glm::quat rotation) {
  glm::mat4 cameraWorld = glm::mat4_cast(glm::normalize(rotation));
  cameraWorld[3] = glm::vec4(position, 1.0f);
  // The inverse puts a point 5 ahead of the camera at z = 5; the flip makes it -5, the side that
  // glm's projections look towards.
  return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(cameraWorld);
}

glm::mat4 CameraView::projection(float aspect) const {
  if (orthographic) {
    const float h = orthographicHalfHeight;
    return glm::ortho(-h * aspect, h * aspect, -h, h, nearPlane, farPlane);
  }
  return glm::perspective(glm::radians(fieldOfViewDegrees), aspect, nearPlane, farPlane);
}

}  // namespace engine::render
