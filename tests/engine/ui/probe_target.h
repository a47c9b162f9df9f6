#pragma once
// A component that records the operations called on it, for binding tests.

#include "engine/core/component.h"

#include <string>
#include <vector>

namespace ui_tests {

class ProbeTarget : public engine::Component {
 public:
  std::vector<std::string> calls;
  void ping() { calls.push_back("ping"); }
  void add(int amount) { calls.push_back("add " + std::to_string(amount)); }
  void say(const std::string& words) { calls.push_back("say " + words); }
};

}  // namespace ui_tests
