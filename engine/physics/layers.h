#pragma once
// Collision layers. A collider sits on one of 32 layers; queries (ray casts, sphere casts,
// overlaps, particle collisions) take a mask of the layers they look at. Layers do not
// filter contacts between colliders: every layer touches every other.

#include <cstdint>

namespace engine {

using LayerMask = std::uint32_t;

/// The layer a collider is on unless set.
constexpr int kDefaultLayer = 0;
/// Colliders on this layer are skipped by queries that use the default mask.
constexpr int kIgnoreQueriesLayer = 2;
constexpr int kLayerCount = 32;

constexpr LayerMask kAllLayers = 0xFFFFFFFFu;
/// The mask queries use unless told otherwise: every layer but kIgnoreQueriesLayer.
constexpr LayerMask kDefaultQueryLayers = kAllLayers & ~(LayerMask{1} << kIgnoreQueriesLayer);

/// The mask bit of `layer`; no bit for a layer outside [0, kLayerCount).
constexpr LayerMask layerBit(int layer) {
  return layer >= 0 && layer < kLayerCount ? LayerMask{1} << layer : LayerMask{0};
}

}  // namespace engine
