#pragma once
// The scene's sky: a Sky component on any object of the scene holds the sky material the
// renderer draws behind everything ("_Rotation" turns it, in degrees). The first Sky in
// scene order is the scene's.

#include "engine/core/component.h"
#include "engine/materials/material.h"

namespace engine {

class Scene;

class Sky : public Component {
 public:
  MaterialRef skyMaterial;  ///< as set in the scene; field "material"

  /// This scene's own copy of the sky material, made on first use (a default material when
  /// none is set), so turning the sky never changes the library's material.
  Material& material();

 private:
  MaterialRef ownCopy_;
};

/// The scene's sky material; null when the scene has no active Sky.
Material* sceneSkyMaterial(const Scene& scene);

}  // namespace engine
