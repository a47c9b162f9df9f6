#pragma once
// Position, rotation and scale of a scene object, local to its parent. World values are
// derived on demand by walking up the parents (depths here are small), so there is no
// cached world matrix to go stale.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class SceneObject;

class Transform {
 public:
  explicit Transform(SceneObject& owner) : owner_(owner) {}

  glm::vec3 localPosition() const { return localPosition_; }
  glm::quat localRotation() const { return localRotation_; }
  glm::vec3 localScale() const { return localScale_; }
  void setLocalPosition(glm::vec3 p) { localPosition_ = p; }
  void setLocalRotation(glm::quat r) { localRotation_ = glm::normalize(r); }
  void setLocalScale(glm::vec3 s) { localScale_ = s; }
  /// Euler angles in degrees, applied Z, then X, then Y (yaw last), as a level designer expects.
  void setLocalEulerDegrees(glm::vec3 degrees);
  glm::vec3 localEulerDegrees() const;

  glm::vec3 position() const;   ///< world position
  glm::quat rotation() const;   ///< world rotation
  glm::vec3 lossyScale() const; ///< world scale, ignoring shear
  void setPosition(glm::vec3 world);
  void setRotation(glm::quat world);
  glm::vec3 eulerDegrees() const;
  void setEulerDegrees(glm::vec3 degrees);

  glm::mat4 localMatrix() const;
  glm::mat4 worldMatrix() const;

  glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
  glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
  glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

  void translate(glm::vec3 worldDelta) { setPosition(position() + worldDelta); }
  /// Turns about the object's own axes by `degrees`.
  void rotateLocal(glm::vec3 degrees);
  /// Points forward (+Z) at `worldTarget`, keeping `worldUp` up.
  void lookAt(glm::vec3 worldTarget, glm::vec3 worldUp = {0, 1, 0});

  glm::vec3 transformPoint(glm::vec3 local) const;
  glm::vec3 inverseTransformPoint(glm::vec3 world) const;

 private:
  const Transform* parentTransform() const;

  SceneObject& owner_;
  glm::vec3 localPosition_{0.0f};
  glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale_{1.0f};
};

/// Euler degrees (Z, then X, then Y) to a rotation and back.
glm::quat eulerDegreesToQuat(glm::vec3 degrees);
glm::vec3 quatToEulerDegrees(glm::quat q);

}  // namespace engine
