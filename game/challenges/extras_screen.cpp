/*
 * Moves between the main menu, the challenge list and the challenge scenes, playing a click before
 * it asks the runtime for the scene.
 */
#include "game/challenges/extras_screen.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/type_registry.h"

namespace game {

RAMPAGE_COMPONENT(ExtrasScreen) {
  d.field("BtnSound", &ExtrasScreen::BtnSound);
  d.operation("openExtras", &ExtrasScreen::openExtras);
  d.operation("playChallenge", &ExtrasScreen::playChallenge);
  d.operation("toMainMenu", &ExtrasScreen::toMainMenu);
}

void ExtrasScreen::click() {
  // The sound is optional: with an empty handle the buttons work silently.
  if (BtnSound) BtnSound->play();
}

void ExtrasScreen::openExtras() {
  click();
  runtime().loadScene("Extras");
}

void ExtrasScreen::playChallenge(const std::string& sceneName) {
  click();
  engine::logInfo("Extras: playing \"{}\"", sceneName);
  runtime().loadScene(sceneName);
}

void ExtrasScreen::toMainMenu() {
  click();
  runtime().loadScene("MainMenu");
}

}  // namespace game
