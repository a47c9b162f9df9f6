/*
 * Shows and hides the objective box, trading places with the HUD. The self-closing form is a chain
 * of calls delayed by name: scaleUp leads to scaleDown and that to hideDialog, 3.5 + 1.2 = 4.7 s
 * in all. The form the player closes pairs showObjBox with hideObjBox and schedules nothing.
 */
#include "game/gameplay/dialog_script.h"

#include "engine/animation/animator.h"
#include "engine/core/type_registry.h"
#include "game/gameplay/game_play_manager.h"
#include "game/gameplay/objective_texts.h"
#include "game/state/game_constants.h"

RAMPAGE_COMPONENT(DialogScript) {
  d.field("dialogText", &DialogScript::dialogText);
  d.field("gpm", &DialogScript::gpm);
  d.operation("hideObjBox", &DialogScript::hideObjBox);
  d.operation("showObjBox", &DialogScript::showObjBox);
  d.operation("scaleUp", &DialogScript::scaleUp);
  d.operation("scaleDown", &DialogScript::scaleDown);
  d.operation("hideDialog", &DialogScript::hideDialog);
}

namespace {
constexpr float kSelfClosingShownSeconds = 3.5f;
constexpr float kShrinkSeconds = 1.2f;
}  // namespace

void DialogScript::onStart() {
  if (auto objective = game::objectiveTextFor(GameConstants::activeMode, GameConstants::activeLevel)) {
    dialogText->text = std::string(*objective);
  }
}

// Turns the minimap on even after showObjBox, which leaves it untouched.
void DialogScript::hideObjBox() {
  object().setActive(false);
  gpm->mainCanvas->setActive(true);
  gpm->miniMapCanvas->setActive(true);
}

void DialogScript::showObjBox(const std::string& textToShow) {
  gpm->mainCanvas->setActive(false);
  dialogText->text = textToShow;
  object().setActive(true);
}

void DialogScript::scaleUp(const std::string& textToDisplay) {
  gpm->mainCanvas->setActive(false);
  object().setActive(true);
  dialogText->text = textToDisplay;
  // Scheduled before the animator is touched: a box without one still closes on time.
  callLater("scaleDown", kSelfClosingShownSeconds);
  // Clears the flag an earlier shrink left set; hideDialog does not reset it.
  setShrinking(false);
}

void DialogScript::scaleDown() {
  // Scheduled first, as in scaleUp: if setShrinking faults, the box is still hidden 1.2 s later.
  callLater("hideDialog", kShrinkSeconds);
  setShrinking(true);
}

void DialogScript::hideDialog() {
  object().setActive(false);
  gpm->mainCanvas->setActive(true);
}

void DialogScript::setShrinking(bool value) {
  auto* animator = object().getComponentInChildren<engine::Animator>();
  if (animator == nullptr) engine::throwFault("the dialog {} has no Animator among its children", object().path());
  animator->setBool("complete", value);
}
