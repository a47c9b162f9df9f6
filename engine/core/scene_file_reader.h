#pragma once
// Reads a parsed scene file into a plan (scene_file_plan.h), placing prefabs with their
// overrides. Checks everything that can be checked before objects exist: the file's shape,
// names, component types, field names, prefab names and cycles, override targets. Field
// values are checked when they are written, at the end of the build.

#include "engine/core/prefab_library.h"
#include "engine/core/scene_file_faults.h"
#include "engine/core/scene_file_plan.h"

namespace engine {

/// Appends the objects of `sceneFile` to `plan`; every fault found goes to `faults`.
void readScenePlan(const JsonFile& sceneFile, PrefabLibrary& prefabs, ScenePlan& plan, FaultList& faults);

}  // namespace engine
