#include "engine/core/transform.h"

#include "engine/core/scene_object.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/euler_angles.hpp>

#include <optional>

namespace engine {

glm::quat eulerDegreesToQuat(glm::vec3 degrees) {
  glm::vec3 r = glm::radians(degrees);
  // yaw (Y) * pitch (X) * roll (Z): roll applies first, yaw last.
  return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
         glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

namespace {
float wrapDegrees(float a) {
  while (a < 0) a += 360.0f;
  while (a >= 360.0f) a -= 360.0f;
  return a;
}
}  // namespace

glm::vec3 quatToEulerDegrees(glm::quat q) {
  glm::mat4 m = glm::mat4_cast(glm::normalize(q));
  float yaw = 0, pitch = 0, roll = 0;
  glm::extractEulerAngleYXZ(m, yaw, pitch, roll);
  glm::vec3 d = glm::degrees(glm::vec3(pitch, yaw, roll));
  return {wrapDegrees(d.x), wrapDegrees(d.y), wrapDegrees(d.z)};
}

float quatToYawDegrees(glm::quat q) {
  // The arc tangent extractEulerAngleYXZ takes for the yaw, of the same matrix entries.
  glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  return wrapDegrees(glm::degrees(glm::atan(m[2][0], m[2][2])));
}

namespace {
// Shared by every transform so that no two poses ever carry the same version.
std::uint64_t lastWorldVersion = 0;
}  // namespace

Transform::Transform(SceneObject& owner)
    : owner_(owner), worldVersion_(++lastWorldVersion), subtreeVersion_(worldVersion_) {}

void Transform::subtreeChanged() {
  const std::uint64_t version = ++lastWorldVersion;
  for (SceneObject* o = &owner_; o != nullptr; o = o->parent()) o->transform().subtreeVersion_ = version;
}

void Transform::setLocalEulerDegrees(glm::vec3 degrees) {
  localRotation_ = eulerDegreesToQuat(degrees);
  localChanged();
}
glm::vec3 Transform::localEulerDegrees() const { return quatToEulerDegrees(localRotation_); }

const Transform* Transform::parentTransform() const {
  SceneObject* parent = owner_.parent();
  return parent ? &parent->transform() : nullptr;
}

void Transform::worldChanged() {
  // Something is only ever cached while the parent has something cached, so a subtree whose
  // root has nothing cached has nothing cached below it either: the walk stops there.
  worldVersion_ = ++lastWorldVersion;
  if (watcher_ != nullptr) watcher_->worldPoseMayHaveChanged(*this);
  if (cached_ == 0) return;
  cached_ = 0;
  for (SceneObject* child : owner_.children()) child->transform().worldChanged();
}

std::uint64_t Transform::worldVersion() const {
  // Whoever reads the version must hear of the next change, even if it reads no world value.
  for (const Transform* t = this; t != nullptr && t->cached_ == 0; t = t->parentTransform()) t->cached_ = kVersionRead;
  return worldVersion_;
}

glm::mat4 Transform::localMatrix() const {
  glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition_);
  m *= glm::mat4_cast(localRotation_);
  return glm::scale(m, localScale_);
}

const glm::mat4& Transform::cachedWorldMatrix() const {
  if ((cached_ & kMatrix) == 0) {
    const Transform* parent = parentTransform();
    worldMatrix_ = parent ? parent->cachedWorldMatrix() * localMatrix() : localMatrix();
    cached_ |= kMatrix;
  }
  return worldMatrix_;
}

glm::mat4 Transform::worldMatrix() const { return cachedWorldMatrix(); }

const glm::mat4& Transform::cachedInverseWorldMatrix() const {
  if ((cached_ & kInverse) == 0) {
    inverseWorldMatrix_ = glm::inverse(cachedWorldMatrix());
    cached_ |= kInverse;
  }
  return inverseWorldMatrix_;
}

glm::vec3 Transform::position() const {
  if ((cached_ & kPosition) == 0) {
    const Transform* parent = parentTransform();
    worldPosition_ = parent ? glm::vec3(parent->cachedWorldMatrix() * glm::vec4(localPosition_, 1.0f)) : localPosition_;
    cached_ |= kPosition;
  }
  return worldPosition_;
}

glm::quat Transform::rotation() const {
  if ((cached_ & kRotation) == 0) {
    const Transform* parent = parentTransform();
    worldRotation_ = parent ? parent->rotation() * localRotation_ : localRotation_;
    cached_ |= kRotation;
  }
  return worldRotation_;
}

glm::vec3 Transform::lossyScale() const {
  if ((cached_ & kScale) == 0) {
    const Transform* parent = parentTransform();
    worldScale_ = parent ? parent->lossyScale() * localScale_ : localScale_;
    cached_ |= kScale;
  }
  return worldScale_;
}

glm::vec3 Transform::localPositionFor(glm::vec3 world) const {
  const Transform* parent = parentTransform();
  return parent ? glm::vec3(parent->cachedInverseWorldMatrix() * glm::vec4(world, 1.0f)) : world;
}

glm::quat Transform::localRotationFor(glm::quat world) const {
  const Transform* parent = parentTransform();
  return glm::normalize(parent ? glm::inverse(parent->rotation()) * world : world);
}

void Transform::setPosition(glm::vec3 world) {
  localPosition_ = localPositionFor(world);
  localChanged();
}

void Transform::setRotation(glm::quat world) {
  localRotation_ = localRotationFor(world);
  localChanged();
}

glm::vec3 Transform::eulerDegrees() const { return quatToEulerDegrees(rotation()); }
void Transform::setEulerDegrees(glm::vec3 degrees) { setRotation(eulerDegreesToQuat(degrees)); }

void Transform::rotateLocal(glm::vec3 degrees) {
  localRotation_ = glm::normalize(localRotation_ * eulerDegreesToQuat(degrees));
  localChanged();
}

namespace {
// The world rotation that points forward (+Z) along `direction` with `worldUp` up; none for
// a direction of no length.
std::optional<glm::quat> facing(glm::vec3 direction, glm::vec3 worldUp) {
  if (glm::dot(direction, direction) < 1e-12f) return std::nullopt;
  direction = glm::normalize(direction);
  if (std::abs(glm::dot(direction, glm::normalize(worldUp))) > 0.9999f) worldUp = {0, 0, 1};
  return glm::quatLookAtLH(direction, worldUp);
}
}  // namespace

void Transform::lookAt(glm::vec3 worldTarget, glm::vec3 worldUp) {
  if (auto rotation = facing(worldTarget - position(), worldUp)) setRotation(*rotation);
}

void Transform::setPositionAndLookAt(glm::vec3 world, glm::vec3 worldTarget, glm::vec3 worldUp) {
  localPosition_ = localPositionFor(world);
  // Aimed from the position as position() reads it back, which lookAt would aim from.
  const Transform* parent = parentTransform();
  glm::vec3 placed = parent ? glm::vec3(parent->cachedWorldMatrix() * glm::vec4(localPosition_, 1.0f)) : localPosition_;
  if (auto rotation = facing(worldTarget - placed, worldUp)) localRotation_ = localRotationFor(*rotation);
  localChanged();
}

glm::vec3 Transform::transformPoint(glm::vec3 local) const {
  return glm::vec3(cachedWorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::inverseTransformPoint(glm::vec3 world) const {
  return glm::vec3(cachedInverseWorldMatrix() * glm::vec4(world, 1.0f));
}

}  // namespace engine
