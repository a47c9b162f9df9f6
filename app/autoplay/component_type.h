#pragma once
// Telling what a component is from its type description, for the bot's look over every
// object of a scene (thousands of them): a pointer comparison, where a dynamic_cast compares
// type names across the game's libraries. Only for types without subtypes, which are exactly
// the components with that type's description.

#include "engine/core/component.h"
#include "engine/core/type_registry.h"

namespace autoplay {

/// `component` is a T (a registered component type with no subtypes).
template <typename T>
bool isA(const engine::Component& component) {
  static const engine::TypeDescription& type = engine::TypeRegistry::global().require<T>();
  return &component.description() == &type;
}

/// Sets `found` to `component` when it is the first T met.
template <typename T>
void keepFirst(T*& found, const engine::Component& component) {
  if (found == nullptr && isA<T>(component)) found = static_cast<T*>(const_cast<engine::Component*>(&component));
}

}  // namespace autoplay
