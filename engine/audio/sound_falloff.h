#pragma once
// How a sound fades with distance from the listener. A flat sound (music, clicks) is heard
// the same everywhere; a spatial one is at full volume within `minDistance`, fades as it
// gets further away and is silent from `maxDistance` on, so a roar at the far end of the
// world is never heard. The mixer works the fade out, so the play record and the sound
// device agree on what is heard; the device only places the sound left or right.

#include "engine/core/type_registry.h"

#include <string>

namespace engine {

/// Written "inverse" (loud close by, falling fast, then slowly) or "linear" (an even fade).
enum class Rolloff { Inverse, Linear };

template <>
struct FieldCodec<Rolloff> {
  static std::string typeName() { return "rolloff"; }
  static Json toJson(Rolloff v);
  static void fromJson(Rolloff& out, const Json& in, const ReferenceResolver*);
};

struct SoundSpace {
  bool spatial = false;        ///< false: flat, the same in both ears at any distance
  float minDistance = 5.0f;    ///< metres within which a spatial sound is at full volume
  float maxDistance = 100.0f;  ///< metres from which it is silent
  Rolloff rolloff = Rolloff::Inverse;
};

/// The share (0..1) of a sound's volume that reaches a listener `distance` metres away.
float falloffGain(const SoundSpace& space, float distance);

}  // namespace engine
