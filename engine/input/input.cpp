/*
 * Input state sits in two arrays, one ButtonState per key and one float per axis, indexed by a
 * name's position in the tables of key_names.cpp. Feeding calls find their slot through feedKey
 * and feedAxis, which throw before anything changes; key queries go through readKey, which gives
 * null instead. The frame's readers must run before frameEnd, which wipes the edges and axis
 * deltas they look at.
 */
#include "engine/input/input.h"

#include "engine/core/log.h"

#include <fmt/format.h>

#include <stdexcept>

namespace engine {

// Sized once from the name tables and never resized, so an index from keyIndex or axisIndex needs
// no range check.
Input::Input() : keys_(keyNames().size()), axes_(axisNames().size(), 0.0f) {}

const ButtonState* Input::readKey(std::string_view key) const {
  if (auto index = keyIndex(key)) return &keys_[*index];
  // Reading happens every frame: one line per misspelt name is enough.
  if (reportedUnknown_.insert(std::string(key)).second) {
    logError("input: no key named \"{}\" (keys are {})", key, keyNamesSummary());
  }
  return nullptr;
}

bool Input::isHeld(std::string_view key) const {
  const ButtonState* state = readKey(key);
  return state && state->held;
}

bool Input::wasPressed(std::string_view key) const {
  const ButtonState* state = readKey(key);
  return state && state->pressed;
}

bool Input::wasReleased(std::string_view key) const {
  const ButtonState* state = readKey(key);
  return state && state->released;
}

float Input::axis(std::string_view name) const {
  if (auto index = axisIndex(name)) return axes_[*index];
  // The set is shared with readKey: a text already reported as an unknown key is not logged again
  // here.
  if (reportedUnknown_.insert(std::string(name)).second) {
    logError("input: no axis named \"{}\" (axes are Mouse X, Mouse Y, Mouse ScrollWheel)", name);
  }
  return 0.0f;
}

// An arrow and its letter count once, and opposite keys cancel. D with W gives (1, 1), length
// about 1.41, scaled to about (0.71, 0.71); a stick at (0.3, 0) passes unchanged, and zero is
// never divided. The eight names must stay in buildKeyNames, since their indices are dereferenced
// unchecked.
glm::vec2 Input::moveVector() const {
  struct SteeringKeys {
    glm::vec2 direction;
    std::size_t arrow;
    std::size_t letter;
  };
  // The steering reads eight keys every frame: their places in the key table are found once.
  static const SteeringKeys steering[] = {{{1, 0}, *keyIndex("Right"), *keyIndex("D")},
                                          {{-1, 0}, *keyIndex("Left"), *keyIndex("A")},
                                          {{0, 1}, *keyIndex("Up"), *keyIndex("W")},
                                          {{0, -1}, *keyIndex("Down"), *keyIndex("S")}};
  glm::vec2 total = stick_;
  for (const auto& keys : steering) {
    if (keys_[keys.arrow].held || keys_[keys.letter].held) total += keys.direction;
  }
  float length = glm::length(total);
  return length > 1.0f ? total / length : total;
}

ButtonState& Input::feedKey(std::string_view key) {
  auto index = keyIndex(key);
  if (!index) throw std::invalid_argument(fmt::format("no key named \"{}\" (keys are {})", key, keyNamesSummary()));
  return keys_[*index];
}

float& Input::feedAxis(std::string_view name) {
  auto index = axisIndex(name);
  if (!index) {
    throw std::invalid_argument(
        fmt::format("no axis named \"{}\" (axes are Mouse X, Mouse Y, Mouse ScrollWheel)", name));
  }
  return axes_[*index];
}

void Input::press(std::string_view key) { feedKey(key).press(); }
void Input::release(std::string_view key) { feedKey(key).release(); }
void Input::tap(std::string_view key) { feedKey(key).tap(); }
void Input::setAxis(std::string_view name, float value) { feedAxis(name) = value; }
void Input::addToAxis(std::string_view name, float delta) { feedAxis(name) += delta; }

void Input::pressPointer(glm::vec2 position) {
  pointerPosition_ = position;
  pointer_.press();
}

void Input::releasePointer(glm::vec2 position) {
  pointerPosition_ = position;
  pointer_.release();
}

void Input::tapPointer(glm::vec2 position) {
  pointerPosition_ = position;
  pointer_.tap();
}

// Only buttons that were held get a release edge. The stick is zeroed by hand because frameEnd
// leaves it alone.
void Input::releaseAll() {
  for (ButtonState& key : keys_) key.release();
  pointer_.release();
  stick_ = glm::vec2(0.0f);
}

void Input::frameEnd() {
  for (ButtonState& key : keys_) key.endFrame();
  pointer_.endFrame();
  std::fill(axes_.begin(), axes_.end(), 0.0f);
}

}  // namespace engine
