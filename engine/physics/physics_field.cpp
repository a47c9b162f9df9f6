/*
 * Keeps one process-wide count, raised by each field write that changes a value.
 */
#include "engine/physics/physics_field.h"

namespace engine {
namespace {
std::uint64_t changes = 0;
}

std::uint64_t physicsFieldChanges() { return changes; }

namespace physics_detail {
void notePhysicsFieldChange() { ++changes; }
}  // namespace physics_detail

}  // namespace engine
