/*
 * Holds the fixed list of bone names and converts a rig's bone map to and from JSON. Reading
 * checks each name against the list and resolves its path to an object; find() then searches the
 * resulting entries in order.
 */
#include "engine/animation/humanoid_bones.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {
using namespace std::string_view_literals;

constexpr std::array kBoneNames = {
    "Hips"sv,          "Spine"sv,         "Chest"sv,        "UpperChest"sv,   "Neck"sv,          "Head"sv,
    "LeftShoulder"sv,  "LeftUpperArm"sv,  "LeftLowerArm"sv, "LeftHand"sv,     "RightShoulder"sv, "RightUpperArm"sv,
    "RightLowerArm"sv, "RightHand"sv,     "LeftUpperLeg"sv, "LeftLowerLeg"sv, "LeftFoot"sv,      "LeftToes"sv,
    "RightUpperLeg"sv, "RightLowerLeg"sv, "RightFoot"sv,    "RightToes"sv,    "Jaw"sv,           "Tail"sv,
};
}  // namespace

std::span<const std::string_view> humanoidBoneNames() { return kBoneNames; }

// The match is exact, including case: "hips" is not a bone name.
bool isHumanoidBoneName(std::string_view name) {
  return std::find(kBoneNames.begin(), kBoneNames.end(), name) != kBoneNames.end();
}

SceneObject* HumanoidBones::find(std::string_view bone) const {
  for (const Entry& entry : entries) {
    if (entry.bone == bone) return entry.object.get();
  }
  return nullptr;
}

Json FieldCodec<HumanoidBones>::toJson(const HumanoidBones& v) {
  Json out = Json::object();
  for (const auto& entry : v.entries) out[entry.bone] = objectReferenceJson(entry.object.get());
  return out;
}

void FieldCodec<HumanoidBones>::fromJson(HumanoidBones& out, const Json& in, const ReferenceResolver* resolver) {
  if (!in.is_object()) throwFault("expected an object of bone name to object path, got {}", jsonTypeName(in));
  // Entries gather in a local map and move to the output at the end, so a fault partway leaves the
  // previous map untouched.
  HumanoidBones bones;
  for (const auto& [bone, path] : in.items()) {
    if (!isHumanoidBoneName(bone)) throwFault("\"{}\" is not a humanoid bone name", bone);
    try {
      bones.entries.push_back({bone, ObjectHandle(resolveReference(path, resolver))});
    } catch (const ContentFault& fault) {
      // Raised again with the bone in front, because the resolver's own message cannot say which
      // entry of the map was at fault.
      throwFault("bone {}: {}", bone, fault.what());
    }
  }
  out = std::move(bones);
}

}  // namespace engine
