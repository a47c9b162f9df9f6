#pragma once
// Position, rotation and scale of a scene object, local to its parent. World values are
// derived on demand from the parent's and kept until the object or one of its ancestors
// changes: a change marks the object's subtree stale, and the next read recomputes only
// what it needs. The world values are computed exactly as a walk up the parents would, so
// a cached value is bit for bit the one a fresh computation gives.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>

namespace engine {

class SceneObject;
class Transform;

/// Hears when a watched transform's world pose may have changed (the physics world keeps
/// the list of objects it must pose again this way). It hears every change of the object's
/// own values or parent, and every change of an ancestor's made after it last read the
/// object's world version or a world value: reading one again is what re-arms it.
class PoseWatcher {
 public:
  virtual void worldPoseMayHaveChanged(Transform& transform) = 0;

 protected:
  ~PoseWatcher() = default;
};

class Transform {
 public:
  explicit Transform(SceneObject& owner);

  glm::vec3 localPosition() const { return localPosition_; }
  glm::quat localRotation() const { return localRotation_; }
  glm::vec3 localScale() const { return localScale_; }
  void setLocalPosition(glm::vec3 p) {
    localPosition_ = p;
    localChanged();
  }
  void setLocalRotation(glm::quat r) {
    localRotation_ = glm::normalize(r);
    localChanged();
  }
  void setLocalScale(glm::vec3 s) {
    localScale_ = s;
    localChanged();
  }
  /// Euler angles in degrees, applied Z, then X, then Y (yaw last), as a level designer expects.
  void setLocalEulerDegrees(glm::vec3 degrees);
  glm::vec3 localEulerDegrees() const;

  glm::vec3 position() const;    ///< world position
  glm::quat rotation() const;    ///< world rotation
  glm::vec3 lossyScale() const;  ///< world scale, ignoring shear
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
  /// setPosition(world) then lookAt(worldTarget, worldUp), bit for bit, as one change: what
  /// moves along a path does both every frame.
  void setPositionAndLookAt(glm::vec3 world, glm::vec3 worldTarget, glm::vec3 worldUp = {0, 1, 0});

  glm::vec3 transformPoint(glm::vec3 local) const;
  glm::vec3 inverseTransformPoint(glm::vec3 world) const;

  /// Changes whenever the world pose may have changed (the object's own or an ancestor's
  /// change, or a new parent): a reader that keeps something derived from the world pose
  /// compares it with the value it saw to know when to derive again. Values are never
  /// reused, not even by another object, so (object, version) names one pose for good.
  std::uint64_t worldVersion() const;
  /// Changes whenever the object or one of its descendants changes its own local values, or
  /// a child comes or goes: a reader of a whole subtree (a path and its waypoints) compares
  /// this and the world version of the subtree's root instead of every object's.
  std::uint64_t subtreeVersion() const { return subtreeVersion_; }
  /// Marks the world values of this object and its descendants stale; the scene calls it
  /// when the object moves to another parent.
  void worldChanged();
  /// Notes a change of this object's own values or children in its subtree version and its
  /// ancestors'.
  void subtreeChanged();

  /// One watcher per transform at most; null stops watching. The watcher must stop
  /// watching before it goes.
  void setWatcher(PoseWatcher* watcher) { watcher_ = watcher; }
  PoseWatcher* watcher() const { return watcher_; }

 private:
  const Transform* parentTransform() const;
  /// The local position and rotation that put the object at `world` and `worldRotation`.
  glm::vec3 localPositionFor(glm::vec3 world) const;
  glm::quat localRotationFor(glm::quat worldRotation) const;
  const glm::mat4& cachedWorldMatrix() const;
  /// The world matrix's inverse, kept with it: children placed by world values (a path
  /// follower every frame) would otherwise invert it at every call.
  const glm::mat4& cachedInverseWorldMatrix() const;
  void localChanged() {
    worldChanged();
    subtreeChanged();
  }

  // Which world values are current (and whether the version was read since it last
  // changed); none of them when the object or an ancestor changed. Whatever is set here is
  // set on every ancestor too, so a change can stop at an object with nothing set.
  enum Cached : std::uint8_t {
    kMatrix = 1,
    kPosition = 2,
    kRotation = 4,
    kScale = 8,
    kVersionRead = 16,
    kInverse = 32
  };

  SceneObject& owner_;
  glm::vec3 localPosition_{0.0f};
  glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale_{1.0f};
  mutable std::uint8_t cached_ = 0;
  std::uint64_t worldVersion_ = 0;
  std::uint64_t subtreeVersion_ = 0;
  PoseWatcher* watcher_ = nullptr;
  mutable glm::mat4 worldMatrix_{1.0f};
  mutable glm::mat4 inverseWorldMatrix_{1.0f};
  mutable glm::vec3 worldPosition_{0.0f};
  mutable glm::quat worldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  mutable glm::vec3 worldScale_{1.0f};
};

/// Euler degrees (Z, then X, then Y) to a rotation and back.
glm::quat eulerDegreesToQuat(glm::vec3 degrees);
glm::vec3 quatToEulerDegrees(glm::quat q);
/// quatToEulerDegrees(q).y, bit for bit, without working out the pitch and roll (levelling a
/// vehicle every frame keeps only its heading).
float quatToYawDegrees(glm::quat q);

}  // namespace engine
