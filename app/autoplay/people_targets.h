#pragma once
// The bot's reading of the levels whose objective is people (8, terrorists; 10, civilians):
// what their rows in FinalLevels still need, and which objects are such people, alive.

#include "app/autoplay/level_targets.h"

#include <optional>
#include <vector>

namespace autoplay {

/// The needs of the current level's row in FinalLevels; empty when it has no objective.
std::vector<Need> finalLevelNeeds();

/// What makes an object a terrorist or civilian of the levels, dead or alive.
bool isPersonComponent(const engine::Component& component);

/// Terrorist or Civilian for a person of the levels still alive; nothing for anything else.
std::optional<TargetKind> livingPersonKind(const engine::SceneObject& object);

}  // namespace autoplay
