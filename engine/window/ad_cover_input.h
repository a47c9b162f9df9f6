#pragma once
// While a full-screen ad covers the game, the player's input is the ad's: a tap or click on
// its close button (once shown) closes it, one on the creative counts as a click on the ad,
// and nothing reaches the game. When the ad comes up, whatever the player held is let go,
// so the dinosaur does not walk on under the ad or after it.

#include "engine/render/ui_scale.h"

#include <SDL.h>

namespace engine {
class Input;
class LocalAdService;
class Runtime;
}  // namespace engine

namespace engine::render {

class AdCoverInput {
 public:
  explicit AdCoverInput(Runtime& runtime);

  /// True while a full-screen ad is up; lets go of the game's input when it comes up.
  bool covering();
  /// Takes `event` when an ad covers the game; false to hand it to the game.
  bool handle(const SDL_Event& event, const UiScale& scale, glm::ivec2 windowSize);

 private:
  LocalAdService* ads() const;
  void tap(glm::vec2 reference);

  Runtime& runtime_;
  Input& input_;
  bool covered_ = false;
};

}  // namespace engine::render
