#pragma once
// The steps of a level's set-up that every level shares, whoever sets it up: the level loader
// for levels 1-7 (level_manager.cpp) and the campaign's last levels (final_levels.cpp). Each
// follows the rows of level_setups.h; the level's own content (its root, its objects, its
// HUD counters) is the caller's.
//
// In a set-up they run in this order: switchOnPlayer, the level's content, finishSetUp. A
// missing scene reference stops the step that needs it, as anywhere in the set-up.

#include "engine/core/handle.h"
#include "game/gameplay/level_setups.h"

#include <string_view>
#include <vector>

class GamePlayManager;

namespace engine {
class SceneObject;
}

namespace game {

/// Switches the chosen dinosaur on, then the mode's environment; returns the dinosaur.
engine::SceneObject& switchOnPlayer(GamePlayManager& gpm, const DinosaurSetup& dinosaur, const ModeSetup& mode);

/// Switches the counter panels of a City row on and writes their texts.
void setUpCityCounters(GamePlayManager& gpm, const std::vector<CounterSetup>& counters);

/// The rest, in order: the minimap and the camera rig follow `dinosaur`, the attack drives
/// its animated model, the camera goes to the dinosaur's preset, the HUD and the mode's
/// minimap hide behind the objective dialog, which shows, and the dinosaur takes the pose of
/// `startingPoints[startPoint]` (`field` names the list in a fault).
void finishSetUp(GamePlayManager& gpm, const DinosaurSetup& dinosaurSetup, const ModeSetup& mode,
                 engine::SceneObject& dinosaur, const std::vector<engine::ObjectHandle>& startingPoints, int startPoint,
                 std::string_view field);

}  // namespace game
