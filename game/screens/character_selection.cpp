/*
 * Pages through a list of display objects with one number. nextCar and prevCar work out the new
 * number, wrapping at the ends, and hand it to show, which stores it and activates the matching
 * element. onStart reuses nextCar to go from the default 0 to 1, so opening the screen also plays
 * the button sound and writes a log line. toModeSelection copies the number to GameConstants
 * before asking for the next scene.
 */
#include "game/screens/character_selection.h"

#include "engine/core/fault.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/core/type_registry.h"
#include "game/screens/scene_names.h"
#include "game/state/game_constants.h"

#include <string>

RAMPAGE_COMPONENT(CharacterSelection) {
  d.field("btnSound", &CharacterSelection::btnSound);
  d.field("characters", &CharacterSelection::characters);
  d.field("selectBtn", &CharacterSelection::selectBtn);
  d.field("currentCharacter", &CharacterSelection::currentCharacter);
  d.operation("nextCar", &CharacterSelection::nextCar);
  d.operation("prevCar", &CharacterSelection::prevCar);
  d.operation("toModeSelection", &CharacterSelection::toModeSelection);
  d.operation("toMainMenu", &CharacterSelection::toMainMenu);
}

namespace {

// The log line written after paging onto a dinosaur, by the dinosaur now on display.
std::string nextLine(int shown) { return "next " + std::to_string(shown < 3 ? shown : 3); }
std::string prevLine(int shown) { return shown <= 3 ? "prev " + std::to_string(shown) : "next 4"; }

}  // namespace

void CharacterSelection::onStart() { nextCar(); }

void CharacterSelection::nextCar() {
  btnSound->play();
  int count = static_cast<int>(characters.size());
  // With five dinosaurs, 4 gives 5, while 5 would give 6 and so wraps to 1.
  int shown = currentCharacter + 1 > count ? 1 : currentCharacter + 1;
  show(shown);
  engine::logInfo("{}", nextLine(shown));
}

void CharacterSelection::prevCar() {
  btnSound->play();
  int count = static_cast<int>(characters.size());
  // From dinosaur 1 (or from no dinosaur yet) it wraps round to the last.
  int shown = currentCharacter <= 1 || currentCharacter > count ? count : currentCharacter - 1;
  show(shown);
  engine::logInfo("{}", prevLine(shown));
}

void CharacterSelection::show(int character) {
  // An empty list brings 1 from nextCar and 0 from prevCar, neither of which has an element, so
  // the fault comes before currentCharacter changes.
  if (characters.empty()) engine::throwFault("CharacterSelection.characters is empty");
  currentCharacter = character;
  for (std::size_t i = 0; i < characters.size(); ++i) {
    // Numbers start at 1 and elements at 0: dinosaur 3 activates element 2 and switches the others
    // off.
    characters[i]->setActive(static_cast<int>(i) == character - 1);
  }
  selectBtn->setActive(true);
}

void CharacterSelection::toModeSelection() {
  GameConstants::activeCharacter = currentCharacter;
  btnSound->play();
  runtime().loadScene(game::kModeSelectionScene);
}

void CharacterSelection::toMainMenu() {
  btnSound->play();
  runtime().loadScene(game::kMainMenuScene);
}
