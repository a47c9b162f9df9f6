#pragma once
// Everything in a level that moves along a path and that the dinosaur's attack destroys: the
// Jungle animals and the City cars, boats and tanks. The same component on other tags makes
// the zones of a level. The object's tag decides the role:
//   "traffic"  a vehicle: wrecked by the attack volume, counted once by kind, removed later
//   "animal"   an animal: killed by the attack volume; counted once in the Jungle levels that
//              ask for its kind (in City mode it dies and nothing counts)
//   "Water"    the dinosaur walking in fails the level
//   "Action"   the dinosaur's solid box is off while it is inside, re-arming 2 s after it left
// Lions and elephants roar for 3 s every 13 s from the start, for as long as they exist.

#include "engine/core/component.h"

class GamePlayManager;

namespace game {

struct VehicleKindRule;

class DestinationPoint : public engine::Component {
 public:
  engine::Handle<GamePlayManager> gpm;
  // Kind flags, one per target; for vehicles the first set of cars, boat, tank decides.
  bool cars = false;
  bool boat = false;
  bool tank = false;
  bool stag = false;
  bool lion = false;
  bool zebra = false;
  bool rhino = false;
  bool elephant = false;
  /// The vehicle has been wrecked or the animal counted; attacks are ignored from then on.
  bool oneTimeCheck = false;
  /// Action zones: the dinosaur's box is off and the zone has not re-armed.
  bool onceCheck = false;
  /// The explosion or death effect, off until the target is destroyed.
  engine::ObjectHandle explosion;

  void onCreate() override;
  void onTriggerEntered(engine::Collider& other) override;
  void onTriggerLeft(engine::Collider& other) override;

  /// The roar cycle: 3 s on, 10 s off, lions and elephants only.
  void animalSoundOn();
  void animalSoundOff();
  /// Re-arms an action zone.
  void boxColliderOn();

  /// The four trigger-enter rules in order, for the object whose collider began to overlap.
  void touchedBy(engine::SceneObject& other);
  /// The action-zone exit rule, for the object whose collider stopped overlapping.
  void leftBy(engine::SceneObject& other);

  /// The vehicle rule that applies to this target; null when no vehicle flag is set.
  const VehicleKindRule* vehicleKind() const;
  /// AnimalKind bits of the kind flags set.
  unsigned animalKinds() const;

 private:
  void waterRule(engine::SceneObject& other);
  void actionZoneEnterRule(engine::SceneObject& other);
  void vehicleRule(engine::SceneObject& other);
  void animalRule(engine::SceneObject& other);
  void wreck(float removalDelay);
  void die();
  void setDinosaurBoxEnabled(bool enabled);
};

}  // namespace game
