#pragma once
// The bones of a humanoid rig, by their standard names ("Hips", "RightLowerArm"...), each
// mapped to the scene object that stands for it. There is no skinned skeleton: a bone is an
// ordinary child object that the animation state poses and that helpers may turn after
// animation (onAfterAnimation). In a scene file the map is an object of paths:
//
//   "bones": {"RightUpperArm": "Rig/RightArm", "RightLowerArm": "Rig/RightArm/Forearm"}

#include "engine/core/handle.h"
#include "engine/core/type_registry.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The bone names a humanoid rig may map, in the order of the skeleton from the hips out.
std::span<const std::string_view> humanoidBoneNames();
/// True when `name` is one of humanoidBoneNames().
bool isHumanoidBoneName(std::string_view name);

struct HumanoidBones {
  struct Entry {
    std::string bone;
    ObjectHandle object;
  };
  std::vector<Entry> entries;

  /// The object mapped to `bone`; null when the bone is not mapped or its object is gone.
  SceneObject* find(std::string_view bone) const;
  bool empty() const { return entries.empty(); }
};

template <>
struct FieldCodec<HumanoidBones> {
  static std::string typeName() { return "bones"; }
  static Json toJson(const HumanoidBones& v);
  /// Reads an object of bone name -> object path; unknown bone names are faults.
  static void fromJson(HumanoidBones& out, const Json& in, const ReferenceResolver* resolver);
};

}  // namespace engine
