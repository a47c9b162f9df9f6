/*
 * Carries out the parts of a set-up that do not depend on which level is loaded, reaching scene
 * objects through the field pointers in the rows. switchOnPlayer hands back the dinosaur that
 * finishSetUp later needs, and the caller puts the level's content in between. No state is kept
 * here; results live in the scene and in the manager's handles.
 */
#include "game/gameplay/level_set_up_steps.h"

#include "engine/camera/camera_rig.h"
#include "engine/camera/minimap.h"
#include "engine/core/fault.h"
#include "game/gameplay/animation_loader.h"
#include "game/gameplay/dialog_script.h"
#include "game/gameplay/game_play_manager.h"
#include "game/gameplay/hud_counter.h"
#include "game/gameplay/level_manager.h"

namespace game {
namespace {

// The chosen dinosaur's animated model: the first AnimationLoader on it or its active
// descendants. The dinosaur must already be on, since switched-off objects are not searched.
engine::SceneObject& animatedModelOf(engine::SceneObject& dinosaur) {
  auto* loader = dinosaur.getComponentInChildren<AnimationLoader>();
  if (loader == nullptr) engine::throwFault("dinosaur {} has no AnimationLoader", dinosaur.path());
  return loader->object();
}

// The minimap is retargeted before the rig is looked up, so a missing CameraRig faults with the
// minimap already following the dinosaur.
void aimCameras(GamePlayManager& gpm, engine::SceneObject& dinosaur) {
  auto* minimap = gpm.miniMap->getComponent<engine::Minimap>();
  if (minimap == nullptr) engine::throwFault("GamePlayManager.miniMap {} has no Minimap", gpm.miniMap->path());
  minimap->setTarget(engine::ObjectHandle(&dinosaur));
  auto* rig = gpm.mainCam->getComponent<engine::CameraRig>();
  if (rig == nullptr) engine::throwFault("GamePlayManager.mainCam {} has no CameraRig", gpm.mainCam->path());
  rig->setTarget(engine::ObjectHandle(&dinosaur));
}

}  // namespace

engine::SceneObject& switchOnPlayer(GamePlayManager& gpm, const DinosaurSetup& dinosaurSetup, const ModeSetup& mode) {
  engine::SceneObject& dinosaur = *(gpm.*dinosaurSetup.dinosaur);
  dinosaur.setActive(true);
  (gpm.*mode.environment)->setActive(true);
  return dinosaur;
}

void setUpCityCounters(GamePlayManager& gpm, const std::vector<CounterSetup>& counters) {
  for (const auto& counter : counters) {
    engine::SceneObject& panel = *(gpm.*counter.panel);
    panel.setActive(true);
    // A null counter leaves the scene's text alone, as for the boat panel of City level 6.
    // Otherwise the current value is written, so a building count of 0 in City level 6 reads "0 /
    // 3".
    if (counter.counter != nullptr) writeHudCounter(panel, *counter.counter, counter.suffix);
  }
}

void finishSetUp(GamePlayManager& gpm, const DinosaurSetup& dinosaurSetup, const ModeSetup& mode,
                 engine::SceneObject& dinosaur, const std::vector<engine::ObjectHandle>& startingPoints, int startPoint,
                 std::string_view field) {
  aimCameras(gpm, dinosaur);
  gpm.AL->dinosaur.reset(&animatedModelOf(dinosaur));
  // The presets belong to the loader and are reached through the manager, so a caller other than
  // the loader need not pass them.
  LevelManager& presets = *gpm.lm;
  // Just the position is copied; the camera object keeps its own rotation.
  presets.originalCameraPOS->transform().setPosition((presets.*dinosaurSetup.cameraPreset)->transform().position());
  gpm.mainCanvas->setActive(false);
  (gpm.*mode.minimapHidden)->setActive(false);
  gpm.dialogScript->object().setActive(true);

  // The index is resolved this late, so a bad one faults after the dialog is already showing and
  // leaves the dinosaur where the scene had it.
  engine::SceneObject& start = *engine::elementAt(startingPoints, startPoint, field);
  dinosaur.transform().setPosition(start.transform().position());
  dinosaur.transform().setRotation(start.transform().rotation());
}

}  // namespace game
