/*
 * Gives a sky a private copy of its material when asked, also when reached through its scene.
 */
#include "engine/materials/sky.h"

#include "engine/core/scene.h"
#include "engine/core/type_registry.h"

namespace engine {

RAMPAGE_COMPONENT(Sky) { d.field("material", &Sky::skyMaterial); }

Material& Sky::material() {
  // The second test notices a skyMaterial assigned since the last call and copies that one.
  if (!ownCopy_ || ownCopy_ != skyMaterial) {
    ownCopy_ = skyMaterial ? std::make_shared<Material>(*skyMaterial) : std::make_shared<Material>();
    skyMaterial = ownCopy_;
  }
  return *ownCopy_;
}

Material* sceneSkyMaterial(const Scene& scene) {
  Sky* sky = scene.findComponent<Sky>();
  return sky != nullptr ? &sky->material() : nullptr;
}

}  // namespace engine
