#include "engine/ui/button_navigation.h"

#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/type_registry.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_hit_test.h"
#include "engine/ui/ui_rect.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

namespace engine {

RAMPAGE_COMPONENT(ButtonNavigation) {
  d.field("focused", &ButtonNavigation::focused);
  d.operation("pressFocused", &ButtonNavigation::pressFocused);
}

namespace {

constexpr std::array<std::pair<const char*, glm::vec2>, 4> kStepKeys{{
    {"Left", {-1.0f, 0.0f}},
    {"Right", {1.0f, 0.0f}},
    {"Up", {0.0f, -1.0f}},
    {"Down", {0.0f, 1.0f}},
}};
constexpr std::array kPressKeys = {"Enter", "Space"};

glm::vec2 centreOf(const Button& button) {
  ScreenRect rect = layoutRect(button.object());
  return (rect.min + rect.max) * 0.5f;
}

// Buttons straight ahead win over nearer ones off to the side.
float stepCost(glm::vec2 from, glm::vec2 to, glm::vec2 direction) {
  glm::vec2 offset = to - from;
  float ahead = glm::dot(offset, direction);
  if (ahead <= 0.5f) return std::numeric_limits<float>::infinity();
  float aside = std::abs(offset.x * direction.y - offset.y * direction.x);
  return ahead + 2.0f * aside;
}

// A canvas whose panels are all switched off shows nothing, and takes no focus.
bool showsSomething(const Canvas& canvas) {
  if (!canvas.isShown()) return false;
  const auto& children = canvas.object().children();
  return children.empty() ||
         std::any_of(children.begin(), children.end(), [](const SceneObject* child) { return child->activeSelf(); });
}

}  // namespace

std::vector<Button*> ButtonNavigation::candidates() const {
  // The topmost canvas that shows something, whether or not it has buttons: a loading
  // screen holds the focus.
  const Canvas* top = nullptr;
  scene().forEachObject([&](SceneObject& object) {
    auto* canvas = object.getComponent<Canvas>();
    if (canvas != nullptr && showsSomething(*canvas) && (top == nullptr || canvas->sortOrder > top->sortOrder)) {
      top = canvas;
    }
  });
  std::vector<Button*> buttons;
  if (top == nullptr) return buttons;
  scene().forEachObject([&](SceneObject& object) {
    auto* button = object.getComponent<Button>();
    if (button == nullptr || !button->acceptsPress()) return;
    if (blockerOver(scene(), *button) != nullptr) return;  // a modal panel covers it
    const Canvas* canvas = owningCanvas(object);
    if (canvas != nullptr && canvas->isShown() && canvas->sortOrder == top->sortOrder) buttons.push_back(button);
  });
  return buttons;
}

void ButtonNavigation::step(glm::vec2 direction) {
  std::vector<Button*> buttons = candidates();
  if (buttons.empty()) {
    focused.reset();
    return;
  }
  Button* current = focused.get();
  if (current == nullptr || std::find(buttons.begin(), buttons.end(), current) == buttons.end()) {
    // The first step, or the focused button has gone: the screen's first button, in scene
    // order, which is the order the screen's author put them in.
    focused.reset(buttons.front());
    return;
  }
  glm::vec2 from = centreOf(*current);
  Button* best = nullptr;
  float bestCost = std::numeric_limits<float>::infinity();
  for (Button* button : buttons) {
    float cost =
        button == current ? std::numeric_limits<float>::infinity() : stepCost(from, centreOf(*button), direction);
    if (cost < bestCost) {
      bestCost = cost;
      best = button;
    }
  }
  if (best != nullptr) focused.reset(best);
}

bool ButtonNavigation::pressFocused() {
  Button* button = focused.get();
  if (button == nullptr) return false;
  std::vector<Button*> buttons = candidates();
  if (std::find(buttons.begin(), buttons.end(), button) == buttons.end()) return false;
  return button->press();
}

glm::vec2 ButtonNavigation::stickDirection() {
  glm::vec2 stick = runtime().service<Input>().stick();
  bool leaning = glm::length(stick) >= kStickStep;
  bool stepNow = leaning && !stickLeaning_;
  stickLeaning_ = leaning;
  if (!stepNow) return glm::vec2(0.0f);
  // The stick's y points forward (up the screen); the layout's y points down.
  if (std::abs(stick.x) > std::abs(stick.y)) return {stick.x > 0.0f ? 1.0f : -1.0f, 0.0f};
  return {0.0f, stick.y > 0.0f ? -1.0f : 1.0f};
}

void ButtonNavigation::onFrame() {
  Input& input = runtime().service<Input>();
  for (const auto& [key, direction] : kStepKeys) {
    if (input.wasPressed(key)) step(direction);
  }
  if (glm::vec2 lean = stickDirection(); lean != glm::vec2(0.0f)) step(lean);
  for (const char* key : kPressKeys) {
    // A press may load another scene, which frees this component at the end of the frame.
    if (input.wasPressed(key)) {
      pressFocused();
      return;
    }
  }
}

}  // namespace engine
