#pragma once
// Reads the scene's UI into items to draw: shown canvases by sort order (scene order among
// equals), each widget in scene order so later ones lie on top, then the screen fade over
// everything. Buttons look hovered, pressed or disabled as the pointer and their state say.
//
// An Image whose picture is "minimap" (or starts with it: "minimap_frame") shows the minimap
// camera's view, when the scene has one; an Image whose picture is "circle" is drawn round.

#include "engine/render/ui_item.h"

#include <vector>

namespace engine {
class Button;
class Scene;
}  // namespace engine

namespace engine::render {

/// Which buttons the pointer is over and holds.
struct PointerLook {
  const Button* hovered = nullptr;  ///< under a mouse pointer
  const Button* held = nullptr;     ///< pressed down and not yet let go
  const Button* focused = nullptr;  ///< the keyboard's or gamepad's (ButtonNavigation)
};

/// The UI of one frame.
struct UiFrame {
  std::vector<UiItem> items;
  /// Some Image of the scene, shown or not, shows the minimap: the minimap camera then draws
  /// only into that picture, so hiding its canvas hides the map.
  bool hasMinimapImage = false;
};

/// A mark on the minimap picture: where it falls on the map, -1..1 from the centre to the
/// edges (+x right, +y up), and how it looks.
struct MapMarkOnMap {
  glm::vec2 at{0.0f};
  glm::vec4 colour{1.0f};
  float size = 14.0f;  ///< reference pixels across
};

/// What the minimap picture shows: the GL texture of the minimap's view (0 when there is
/// none) and the marks over it.
struct MinimapPicture {
  unsigned texture = 0;
  std::vector<MapMarkOnMap> marks;
};

/// The items of the scene's UI, laid out on canvases of `canvasSize` (ui_screen.h).
UiFrame readUi(const Scene& scene, const PointerLook& pointer, const MinimapPicture& minimap, glm::vec2 canvasSize);

}  // namespace engine::render
