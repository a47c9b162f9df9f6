#pragma once
// Components that record what happens to them, for the core's tests.

#include "engine/core/component.h"
#include "engine/core/scene_object.h"

#include <string>
#include <vector>

namespace core_tests {

/// The shared journal every Probe writes "<name>.<event>" lines into.
std::vector<std::string>& journal();

/// Records every lifecycle event. Its name in the journal is its object's name.
class Probe : public engine::Component {
 public:
  void onCreate() override { note("create"); }
  void onEnabled() override { note("enabled"); }
  void onStart() override { note("start"); }
  void onFrame() override {
    ++frames;
    if (logFrames) note("frame");
  }
  void onAfterAnimation() override {
    if (logFrames) note("after");
  }
  void onPhysicsStep() override {
    ++physicsSteps;
    if (logFrames) note("physics");
  }
  void onDisabled() override { note("disabled"); }
  void onRemoved() override { note("removed"); }

  void ping() { note("ping"); }
  void pingWith(int value, std::string text) { note("ping " + std::to_string(value) + " " + text); }

  int frames = 0;
  int physicsSteps = 0;
  bool logFrames = false;
  engine::ObjectHandle target;
  std::vector<engine::ObjectHandle> items;
  float speed = 2.5f;

 private:
  void note(const std::string& event) { journal().push_back(object().name() + "." + event); }
};

/// Starts before ordinary components.
class EarlyProbe : public Probe {};

/// Switches its `target` on when it starts.
class Switcher : public engine::Component {
 public:
  void onStart() override { target->setActive(true); }
  engine::ObjectHandle target;
};

/// Touches its `target` every frame: a fault when the target is empty or gone.
class NeedsTarget : public engine::Component {
 public:
  void onFrame() override {
    ++attempts;
    target->setName(target->name());
    ++successes;
  }
  engine::ObjectHandle target;
  int attempts = 0;
  int successes = 0;
};

}  // namespace core_tests
