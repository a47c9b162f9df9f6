#pragma once
// Finding the widget under a pointer, for the window build's mouse and touch input and for
// scripts that click at a point.

#include <glm/glm.hpp>

namespace engine {

class Button;
class Scene;

/// The button that would take a press at `point` (reference pixels): among the buttons
/// accepting presses on shown canvases whose rect contains the point, the one on the canvas
/// with the highest sort order, and within a canvas the last in scene order (drawn on top).
/// Null when there is none. Cost is linear in the number of objects.
Button* buttonAt(Scene& scene, glm::vec2 point);

}  // namespace engine
