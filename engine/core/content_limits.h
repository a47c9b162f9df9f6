#pragma once
// How much content may ask for, in one place (docs/scenes.md lists these). Every bound is far
// above what the game's own files use; passing one is a content error that names the file
// and the place, never a crash, a hang or the machine running out of memory.

#include <cstddef>

namespace engine {

/// Bytes in one scene, prefab, settings or script file.
inline constexpr std::size_t kMaxContentFileBytes = 16u << 20;
/// Arrays and objects inside one another within one JSON file.
inline constexpr int kMaxValueNesting = 256;
/// Bytes in one text of a JSON file (a string value or a key).
inline constexpr std::size_t kMaxTextBytes = 64u << 10;
/// Scene objects nested under one another, prefab instances included.
inline constexpr int kMaxObjectNesting = 64;
/// Objects one scene builds, every prefab expanded.
inline constexpr std::size_t kMaxSceneObjects = 50000;
/// Objects one prefab instance expands to, the prefabs it places included.
inline constexpr std::size_t kMaxPrefabObjects = 10000;
/// Particles alive at once in one emitter (its maxParticles is held to this).
inline constexpr int kMaxParticlesPerEmitter = 10000;

}  // namespace engine
