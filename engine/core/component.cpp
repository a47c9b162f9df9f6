/*
 * Forwards a component's requests to its scene and to the runtime's scheduler, both reached
 * through the owning object. That object and the type description must therefore be set before
 * these calls are made.
 */
#include "engine/core/component.h"

#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"

namespace engine {

Scene& Component::scene() const { return object_->scene(); }
Runtime& Component::runtime() const { return object_->scene().runtime(); }
std::string_view Component::typeName() const { return description_->name; }

void Component::setEnabled(bool enabled) {
  // Setting the same value again does nothing, so the scene hears only of real changes, and hears
  // after enabled_ holds the new value.
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  scene().componentEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && !removed_ && object_->activeInHierarchy();
}

void Component::callLater(std::string_view operation, float seconds) {
  // The name is copied into a string, so the caller's text need not outlive the wait.
  runtime().scheduler().callLater(*this, std::string(operation), seconds);
}

void Component::startRoutine(Routine routine) {
  if (!isActiveAndEnabled()) return;  // as on the platform: an inactive object runs no routine
  runtime().scheduler().startRoutine(*this, std::move(routine));
}

void Component::stopRoutines() { runtime().scheduler().stopRoutines(*this); }

}  // namespace engine
