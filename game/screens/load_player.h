#pragma once
// Shows what belongs to the current choice (GameConstants::activeCharacter, a dinosaur or a
// car), once, when its scene starts: either one object of a list, the others hidden, or one
// material put into a slot of this object's renderer. The lists hold one entry per possible
// choice, in choice order.

#include "engine/core/component.h"
#include "engine/materials/material.h"

#include <vector>

class LoadPlayer : public engine::Component {
 public:
  /// True: put a material into the renderer; false: show one object.
  bool isMaterial = false;
  /// The renderer is a skinned one. The game draws every model with shape renderers, so
  /// both kinds are this object's ShapeRenderer; the flag is kept for the scenes.
  bool isSkinMesh = false;
  /// The material slot replaced.
  int MaterialLayerNumber = 0;
  std::vector<engine::MaterialRef> materialToRender;
  std::vector<engine::ObjectHandle> objectsToRender;
  /// Working copy of the renderer's materials.
  std::vector<engine::MaterialRef> mats;

  void onStart() override;

 private:
  void showObject(int choice);
  void applyMaterial(int choice);
};
