#pragma once
// The free-look camera of play: it orbits a focus point just above its target, at a
// distance, and the focus catches up with the target smoothly. The pointer turns it
// ("Mouse X" turns about the vertical, "Mouse Y" tilts it, within limits) and the scroll
// wheel ("Mouse ScrollWheel") brings it closer or further, within limits.
//
// The rig places its own object (the camera, or an object carrying it) once a frame after
// animation, so it sees where the target has been moved and animated to. It follows in game
// time: while the time scale is 0 it holds, pointer included. A new target is taken up at
// once, without a swoop across the level, and from behind it, looking where it faces (its
// +Z), so a level starts with the view the player will steer by; with no target the rig does
// nothing.
//
// Scenery never hides the target: when a static collider (a tree, a wall, a building) lies
// between the focus and the view point, the rig comes in front of it at once, so no frame
// looks through it, and eases back out once the way is clear. What moves (cars, crates,
// animals) is not avoided: passing traffic would make the view jump. The rig looks at the
// physics world as the last step left it, so watching never changes how the game plays.

#include "engine/core/component.h"

#include <glm/glm.hpp>

namespace engine {

class CameraRig : public Component {
 public:
  ObjectHandle target;
  /// Units from the focus point to the rig.
  float distance = 6.0f;
  /// Units above the target's origin that the rig looks at.
  float height = 2.0f;
  /// How quickly the focus closes on the target: the share of the gap left after one second
  /// is e^-followRate. 0 or less: no lag at all.
  float followRate = 5.0f;
  /// Degrees about the world's vertical; 0 looks along world +Z.
  float yaw = 0.0f;
  /// Degrees of tilt; positive looks down on the target.
  float pitch = 15.0f;
  float minPitch = -10.0f;
  float maxPitch = 70.0f;
  /// Degrees of turn per unit of "Mouse X" and "Mouse Y".
  float turnSpeed = 3.0f;
  /// Units of distance per unit of "Mouse ScrollWheel"; scrolling up comes closer.
  float zoomSpeed = 2.0f;
  float minDistance = 2.0f;
  float maxDistance = 20.0f;
  /// Turn only while the primary pointer is held (drag to look) rather than on any motion.
  bool turnOnlyWhilePointerHeld = false;
  /// Turn behind a new target when taking it up; false keeps the yaw the scene or the player gave.
  bool startBehindTarget = true;
  /// Come in front of scenery that would hide the target.
  bool avoidScenery = true;
  /// Units kept between the view point and the scenery it was brought in front of.
  float sceneryMargin = 0.3f;
  /// How quickly the view goes back out once the way is clear, as `followRate`.
  float returnRate = 3.0f;

  /// Follows `object` from the next placement on; an empty handle stops following.
  void setTarget(ObjectHandle object) { target = object; }
  /// The point the rig looks at, world space.
  glm::vec3 focus() const { return focus_; }

  void onAfterAnimation() override;

 private:
  void turnBehind(const SceneObject& followed);
  void applyPointer();
  void followFocus(glm::vec3 goal, float seconds, bool newTarget);
  void keepClearOfScenery(const SceneObject& followed, float seconds, bool newTarget);
  glm::vec3 viewPoint();

  glm::vec3 focus_{0.0f};
  ObjectHandle followed_;
  /// Units the view stands in from where the orbit would put it, for the scenery.
  float pulledIn_ = 0.0f;
  /// The camera the rig carries (on itself or below), looked for again while there is none:
  /// without one the rig's own place is the view point.
  ObjectHandle eye_;
};

}  // namespace engine
