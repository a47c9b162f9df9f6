#include "engine/audio/sound_falloff.h"

#include <algorithm>

namespace engine {

Json FieldCodec<Rolloff>::toJson(Rolloff v) { return v == Rolloff::Linear ? "linear" : "inverse"; }

void FieldCodec<Rolloff>::fromJson(Rolloff& out, const Json& in, const ReferenceResolver*) {
  if (in == "inverse") {
    out = Rolloff::Inverse;
  } else if (in == "linear") {
    out = Rolloff::Linear;
  } else {
    throwFault("expected \"inverse\" or \"linear\", got {}", in.dump());
  }
}

float falloffGain(const SoundSpace& space, float distance) {
  if (!space.spatial) return 1.0f;
  // The far edge wins over the near one: past it nothing is heard, whatever else is set.
  if (distance >= space.maxDistance) return 0.0f;
  const float nearEdge = std::max(space.minDistance, 0.01f);
  if (distance <= nearEdge) return 1.0f;
  if (space.rolloff == Rolloff::Linear) return (space.maxDistance - distance) / (space.maxDistance - nearEdge);
  // The inverse-distance curve, lowered by its value at the far edge and stretched back to
  // 1 at the near one: the same shape close by, and it reaches silence without a step.
  const float floor = nearEdge / space.maxDistance;
  return (nearEdge / distance - floor) / (1.0f - floor);
}

}  // namespace engine
