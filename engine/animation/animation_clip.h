#pragma once
// A named animation clip of a ClipPlayer. In a scene file a clip is its name (one second,
// played once) or an object: {"name": "Death", "length": 2.5, "loop": false}.

#include "engine/core/type_registry.h"

#include <string>

namespace engine {

struct AnimationClip {
  std::string name;
  float length = 1.0f;  ///< seconds of game time at speed 1
  bool loop = false;
};

template <>
struct FieldCodec<AnimationClip> {
  static std::string typeName() { return "clip"; }
  static Json toJson(const AnimationClip& v);
  /// Reads a name or a {name, length, loop} object; the length must be above 0.
  static void fromJson(AnimationClip& out, const Json& in, const ReferenceResolver*);
};

}  // namespace engine
