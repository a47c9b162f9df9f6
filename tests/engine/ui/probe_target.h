#pragma once
// A component that records the operations called on it, for binding tests.

#include "engine/core/component.h"
#include "engine/core/runtime.h"

#include <string>
#include <vector>

namespace ui_tests {

class ProbeTarget : public engine::Component {
 public:
  std::vector<std::string> calls;
  void ping() { calls.push_back("ping"); }
  void add(int amount) { calls.push_back("add " + std::to_string(amount)); }
  void say(const std::string& words) { calls.push_back("say " + words); }
  /// Loads another scene, which between frames replaces this one at once.
  void load(const std::string& sceneName);
};

inline void ProbeTarget::load(const std::string& sceneName) { runtime().loadScene(sceneName); }

}  // namespace ui_tests
