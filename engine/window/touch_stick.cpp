/*
 * Follows one finger at a time. Landing fixes the centre, moves pull the knob within kReach of it,
 * and value() reads the gap between the two, so a stick at rest reads zero.
 */
#include "engine/window/touch_stick.h"

namespace engine::render {

namespace {

UiItem disc(glm::vec2 centre, float radius, glm::vec4 colour) {
  UiItem item;
  item.min = centre - radius;
  item.max = centre + radius;
  item.box = UiBox{colour, radius};
  item.box.border = 3.0f;
  item.box.borderColour = {1.0f, 1.0f, 1.0f, colour.a + 0.2f};
  return item;
}

}  // namespace

bool TouchStick::inStickZone(glm::vec2 point) const {
  return point.x < canvasSize_.x * 0.4f && point.y > canvasSize_.y * 0.4f;
}

void TouchStick::setCanvasSize(glm::vec2 size) {
  canvasSize_ = size;
  // A held stick keeps its landing point, since shifting the centre mid-drag would change the
  // steering.
  if (!finger_) centre_ = knob_ = restingCentre();
}

bool TouchStick::fingerDown(std::int64_t finger, glm::vec2 point) {
  if (finger_ || !inStickZone(point)) return false;
  finger_ = finger;
  centre_ = knob_ = point;
  return true;
}

bool TouchStick::fingerMoved(std::int64_t finger, glm::vec2 point) {
  if (finger_ != finger) return false;
  const glm::vec2 offset = point - centre_;
  const float length = glm::length(offset);
  // Past the reach the knob stops on the rim: an offset of (180, 0) leaves it at (90, 0). A zero
  // length takes the other branch and is never divided by.
  knob_ = length > kReach ? centre_ + offset / length * kReach : point;
  return true;
}

bool TouchStick::fingerUp(std::int64_t finger) {
  if (finger_ != finger) return false;
  finger_.reset();
  centre_ = knob_ = restingCentre();
  return true;
}

glm::vec2 TouchStick::value() const {
  const glm::vec2 offset = (knob_ - centre_) / kReach;
  return {offset.x, -offset.y};  // screen y points down, forward is up
}

std::vector<UiItem> TouchStick::overlay() const {
  return {disc(centre_, kReach + 20.0f, {0.0f, 0.0f, 0.0f, 0.25f}), disc(knob_, 42.0f, {1.0f, 1.0f, 1.0f, 0.45f})};
}

}  // namespace engine::render
