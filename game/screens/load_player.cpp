/*
 * The choice is read once, at start, and counts from 1, while the lists are indexed from 0, so
 * both paths subtract 1. `isMaterial` alone decides between swapping a material and showing an
 * object; `isSkinMesh` plays no part in it.
 */
#include "game/screens/load_player.h"

#include "engine/core/fault.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/type_registry.h"
#include "engine/materials/shape_renderer.h"
#include "game/state/game_constants.h"

RAMPAGE_COMPONENT(LoadPlayer) {
  d.field("isMaterial", &LoadPlayer::isMaterial);
  d.field("isSkinMesh", &LoadPlayer::isSkinMesh);
  d.field("MaterialLayerNumber", &LoadPlayer::MaterialLayerNumber);
  d.field("materialToRender", &LoadPlayer::materialToRender);
  d.field("objectsToRender", &LoadPlayer::objectsToRender);
  d.field("mats", &LoadPlayer::mats);
}

void LoadPlayer::onStart() {
  int choice = GameConstants::activeCharacter;
  engine::logInfo("Start:character: {}", choice);
  if (isMaterial) {
    applyMaterial(choice);
  } else {
    showObject(choice);
  }
}

void LoadPlayer::showObject(int choice) {
  // Hiding the whole list first leaves just the chosen object active, whatever the scene had
  // switched on. Choice 3 then shows element 2.
  for (auto& shown : objectsToRender) shown->setActive(false);
  engine::elementAt(objectsToRender, choice - 1, "LoadPlayer.objectsToRender")->setActive(true);
}

void LoadPlayer::applyMaterial(int choice) {
  auto* renderer = object().getComponent<engine::ShapeRenderer>();
  if (renderer == nullptr) engine::throwFault("{} has no ShapeRenderer", object().path());
  const engine::MaterialRef& chosen = engine::elementAt(materialToRender, choice - 1, "LoadPlayer.materialToRender");
  // The list is copied, changed in one slot and written back whole, so the other slots keep the
  // materials they had.
  mats = renderer->materials;
  engine::elementAt(mats, MaterialLayerNumber, "the renderer's material slots") = chosen;
  renderer->materials = mats;
}
