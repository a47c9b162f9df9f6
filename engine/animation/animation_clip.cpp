/*
 * Converts clips to and from scene JSON. Writing uses the object form with all three fields;
 * reading also takes a bare name.
 */
#include "engine/animation/animation_clip.h"

namespace engine {

Json FieldCodec<AnimationClip>::toJson(const AnimationClip& v) {
  return {{"name", v.name}, {"length", v.length}, {"loop", v.loop}};
}

void FieldCodec<AnimationClip>::fromJson(AnimationClip& out, const Json& in, const ReferenceResolver* resolver) {
  // Filled and checked apart from out, which is assigned only once the whole clip has passed.
  AnimationClip clip;
  if (in.is_string()) {
    // Length and loop keep their defaults.
    clip.name = in.get<std::string>();
  } else if (in.is_object()) {
    for (const auto& [key, value] : in.items()) {
      if (key == "name")
        FieldCodec<std::string>::fromJson(clip.name, value, resolver);
      else if (key == "length")
        FieldCodec<float>::fromJson(clip.length, value, resolver);
      else if (key == "loop")
        FieldCodec<bool>::fromJson(clip.loop, value, resolver);
      else
        throwFault("a clip has no \"{}\"", key);
    }
  } else {
    throwFault("expected a clip name or object, got {}", jsonTypeName(in));
  }
  if (clip.name.empty()) throwFault("a clip needs a name");
  // Written as a negation so that NaN is refused too.
  if (!(clip.length > 0.0f)) throwFault("clip {}: the length must be above 0", clip.name);
  out = std::move(clip);
}

}  // namespace engine
