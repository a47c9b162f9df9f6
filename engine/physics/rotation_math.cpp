/*
 * Measures, limits and builds rotations; rotateTowards takes its turn fraction from
 * angleBetweenDegrees.
 */
#include "engine/physics/rotation_math.h"

#include <algorithm>
#include <cmath>

namespace engine {

float angleBetweenDegrees(glm::quat a, glm::quat b) {
  // q and -q are the same rotation, hence abs; min keeps rounding above 1 from making acos return
  // NaN.
  float cosHalf = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
  return glm::degrees(2.0f * std::acos(cosHalf));
}

glm::quat rotateTowards(glm::quat from, glm::quat to, float maxDegrees) {
  float angle = angleBetweenDegrees(from, to);
  if (angle <= 0.0f) return to;
  if (maxDegrees <= 0.0f) return from;
  if (angle <= maxDegrees) return to;
  // Same hemisphere first, so slerp takes the short way round.
  if (glm::dot(from, to) < 0.0f) to = -to;
  return glm::normalize(glm::slerp(from, to, maxDegrees / angle));
}

glm::quat lookRotation(glm::vec3 direction, glm::vec3 up) {
  float length = glm::length(direction);
  // Written as a negation so that a NaN length also gives identity.
  if (!(length > 1e-6f)) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  glm::vec3 forward = direction / length;
  glm::vec3 right = glm::cross(up, forward);
  // Looking along up leaves no sideways axis: straight up with up +Y gives right -X and true up
  // +Z.
  if (glm::length(right) < 1e-6f) right = glm::cross(glm::vec3(0.0f, 0.0f, 1.0f), forward);
  if (glm::length(right) < 1e-6f) right = glm::vec3(1.0f, 0.0f, 0.0f);
  right = glm::normalize(right);
  glm::vec3 trueUp = glm::cross(forward, right);
  return glm::normalize(glm::quat_cast(glm::mat3(right, trueUp, forward)));
}

}  // namespace engine
