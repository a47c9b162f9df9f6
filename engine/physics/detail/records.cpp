/*
 * Uses the owner's kind tag to choose the cast that leads from a Bullet object's owner to its body
 * or collider, and numbers new records.
 */
#include "engine/physics/detail/records.h"

namespace engine::physics_detail {

std::uint64_t nextPhysicsId() {
  static std::uint64_t next = 0;
  return ++next;
}

BodyRecord* bodyOf(const ObjectOwner* owner) {
  if (owner == nullptr) return nullptr;
  if (owner->kind == ObjectOwner::Kind::Body) return const_cast<BodyRecord*>(static_cast<const BodyRecord*>(owner));
  return static_cast<const ColliderRecord*>(owner)->body;
}

ColliderRecord* colliderOf(ObjectOwner* owner, int childIndex) {
  if (owner == nullptr) return nullptr;
  if (owner->kind == ObjectOwner::Kind::Collider) return static_cast<ColliderRecord*>(owner);
  auto& solids = static_cast<BodyRecord*>(owner)->solids;
  if (childIndex >= 0 && static_cast<std::size_t>(childIndex) < solids.size()) return solids[childIndex];
  // Without a usable child index a lone solid is still unambiguous; with none, or two or more, the
  // result is null.
  return solids.size() == 1 ? solids.front() : nullptr;
}

}  // namespace engine::physics_detail
