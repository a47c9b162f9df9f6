#pragma once
// A four-step siren blink, 0.1 s a step: entry 0 alone, 0 and 1, 2 alone, 2 and 3, again.
// Each step switches entries 0-3 of `siren` in index order, then calls the next step; the
// cycle starts once, at start, and runs as long as the component lives (in game time, so it
// stands still while paused). A short array stops the cycle at its first missing entry.

#include "engine/core/component.h"

#include <vector>

namespace game {

class SirenScript : public engine::Component {
 public:
  std::vector<engine::ObjectHandle> siren;

  void onStart() override;
  void first();
  void second();
  void third();
  void fourth();

 private:
  void show(const bool (&lit)[4], const char* next);
};

}  // namespace game
