/*
 * Flattens the scene's canvases into one ordered list of boxes, texts and pictures, where a later
 * item covers an earlier one. readUi first walks the scene to collect shown canvases, screen fades
 * and the focused button, then sorts the canvases and lets a CanvasReader walk the object tree
 * under each. The reader picks the items for an object from its enabled widgets and carries a
 * downward shift from pressed buttons to their children. The fades go in last, over the full
 * canvas. Nothing is drawn here; positions stay in reference pixels.
 */
#include "engine/render/ui_reader.h"

#include "engine/core/scene.h"
#include "engine/motion/screen_fade.h"
#include "engine/render/ui_look.h"
#include "engine/ui/button.h"
#include "engine/ui/button_navigation.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"

#include <algorithm>

namespace engine::render {

namespace {

// The kind stays Box unless the caller changes it, as readMinimap and readText do.
UiItem boxItem(const ScreenRect& rect, const UiBox& box) {
  UiItem item;
  item.min = rect.min;
  item.max = rect.max;
  item.box = box;
  return item;
}

bool isMinimapPicture(const std::string& picture) { return picture.starts_with("minimap"); }

// The 5% slack lets a nearly full panel count: on a 1280 x 720 canvas, from about 1216 x 684. Both
// sides must reach it.
bool coversScreen(const ScreenRect& rect, glm::vec2 canvasSize) {
  return rect.size().x >= canvasSize.x * 0.95f && rect.size().y >= canvasSize.y * 0.95f;
}

// The order of the tests decides: a button that takes no press looks disabled even while held, and
// a held one looks pressed even while hovered.
ButtonLook lookOf(const Button& button, const PointerLook& pointer) {
  if (!button.acceptsPress()) return ButtonLook::Disabled;
  if (pointer.held == &button) return ButtonLook::Pressed;
  if (pointer.hovered == &button || pointer.focused == &button) return ButtonLook::Hovered;
  return ButtonLook::Normal;
}

// Appends the items of one canvas tree at a time to the list it was given. It keeps references to
// the pointer state, minimap and list, so these must outlive it.
class CanvasReader {
 public:
  CanvasReader(const PointerLook& pointer, const MinimapPicture& minimap, glm::vec2 canvasSize,
               std::vector<UiItem>& out)
      : pointer_(pointer), minimap_(minimap), canvasSize_(canvasSize), out_(out) {}

  void readTree(const SceneObject& object, const Canvas& canvas, float sink) {
    if (!object.activeInHierarchy()) return;
    if (const auto* own = object.getComponent<Canvas>(); own != nullptr && own != &canvas) return;  // drawn on its own
    // The object's own widgets go in before its children, so labels lie on their button. The shift
    // adds up on the way down: a pressed button moves by 3 and so does its label, while siblings
    // keep the parent's shift.
    sink += readWidgets(object, sink);
    for (const SceneObject* child : object.children()) readTree(*child, canvas, sink);
  }

 private:
  // Draws the widgets of one object, lowered by `inheritedSink` under a pressed button;
  // returns how much further its children sink when it is a pressed button itself.
  float readWidgets(const SceneObject& object, float inheritedSink) {
    // A disabled component counts as missing, so an object with a disabled Button and an enabled
    // Image is read as a plain image.
    const auto* image = enabled(object.getComponent<Image>());
    const auto* button = enabled(object.getComponent<Button>());
    const auto* slider = enabled(object.getComponent<Slider>());
    const auto* text = enabled(object.getComponent<Text>());
    if (!image && !button && !slider && !text) return 0.0f;
    ScreenRect rect = layoutRect(object);
    rect.min.y += inheritedSink;
    rect.max.y += inheritedSink;
    const glm::vec4* tint = image != nullptr ? &image->color : nullptr;
    float sink = 0.0f;
    // One object gives one kind of background: a button wins over a slider, a slider over an
    // image. With either of the first two, the Image only lends its colour. Text is added on top
    // in all cases, in the rect already lowered by a press.
    if (button != nullptr) {
      const ButtonLook look = lookOf(*button, pointer_);
      sink = look == ButtonLook::Pressed ? UiLook::kPressedSink : 0.0f;
      rect.min.y += sink;
      rect.max.y += sink;
      UiBox box = UiLook::button(rect.size(), tint, look);
      if (pointer_.focused == button && look != ButtonLook::Disabled) UiLook::markFocused(box);
      out_.push_back(boxItem(rect, box));
    } else if (slider != nullptr) {
      readBar(rect, *slider, tint);
    } else if (image != nullptr) {
      readImage(rect, *image);
    }
    if (text != nullptr) readText(rect, *text);
    return sink;
  }

  void readBar(const ScreenRect& rect, const Slider& slider, const glm::vec4* tint) {
    out_.push_back(boxItem(rect, UiLook::barTrack(rect.size())));
    // On thin bars the margin shrinks with the height so that some fill remains: a bar 10 high
    // gets 2 on each side and keeps 6, one 20 high gets 3.
    const float inset = std::min(3.0f, rect.size().y * 0.2f);
    ScreenRect fill{rect.min + inset, rect.max - inset};
    fill.max.x = fill.min.x + (fill.max.x - fill.min.x) * slider.normalizedValue();
    // A fill of half a reference pixel or less is left out, so an empty bar shows only its track.
    if (fill.max.x - fill.min.x > 0.5f) out_.push_back(boxItem(fill, UiLook::barFill(fill.size(), tint)));
  }

  void readImage(const ScreenRect& rect, const Image& image) {
    if (isMinimapPicture(image.picture)) {
      // Without a minimap view the whole widget is left out, rim and marks included.
      if (minimap_.texture == 0) return;
      readMinimap(rect, image);
      return;
    }
    UiBox box = UiLook::panel(rect.size(), image.color, coversScreen(rect, canvasSize_));
    if (image.picture == "circle") box.cornerRadius = std::min(rect.size().x, rect.size().y) * 0.5f;
    out_.push_back(boxItem(rect, box));
  }

  // The map is round with a light rim; the marks lie over it, those beyond its edge on the
  // rim; the player, whom the minimap's eye hangs over, is the dot in the middle.
  void readMinimap(const ScreenRect& rect, const Image& image) {
    const float radius = std::min(rect.size().x, rect.size().y) * 0.5f;
    UiItem map = boxItem(rect, UiBox{image.color, radius, 4.0f, {1.0f, 1.0f, 1.0f, 0.85f}});
    map.kind = UiItem::Kind::Picture;
    map.texture = minimap_.texture;
    out_.push_back(map);
    const glm::vec2 centre = (rect.min + rect.max) * 0.5f;
    for (const MapMarkOnMap& mark : minimap_.marks) {
      const float half = mark.size * 0.5f;
      // Keeps a mark's outer edge 3 inside the map's edge. With radius 100 and size 14 the reach
      // is 90, so a mark at (0.8, 0.6) starts at (80, -60), length 100, and is pulled back to (72,
      // -54). The y sign flips because marks count upwards and the layout downwards.
      const float reach = std::max(radius - half - 3.0f, 0.0f);
      glm::vec2 at = glm::vec2(mark.at.x, -mark.at.y) * radius;
      // Only a length above reach, which is never negative, gets here, so a mark at the exact
      // centre is not normalized and cannot divide by zero.
      if (glm::length(at) > reach) at = glm::normalize(at) * reach;
      out_.push_back(boxItem({centre + at - half, centre + at + half},
                             UiBox{mark.colour, half, 1.5f, {0.1f, 0.08f, 0.05f, 0.9f}}));
    }
    // The dot's radius is 7% of the map's but at least 4; it goes in last, over marks near the
    // centre.
    const float dot = std::max(4.0f, radius * 0.07f);
    out_.push_back(boxItem({centre - dot, centre + dot}, UiBox{{0.9f, 0.15f, 0.1f, 1.0f}, dot, 2.0f, {1, 1, 1, 1}}));
  }

  void readText(const ScreenRect& rect, const Text& text) {
    if (text.text.empty()) return;
    UiItem item = boxItem(rect, UiBox{});
    item.kind = UiItem::Kind::Text;
    item.text = UiText{text.text, text.fontSize, text.color, text.alignment};
    out_.push_back(item);
  }

  template <typename T>
  static const T* enabled(const T* component) {
    return component != nullptr && component->isEnabled() ? component : nullptr;
  }

  const PointerLook& pointer_;
  const MinimapPicture& minimap_;
  glm::vec2 canvasSize_;
  std::vector<UiItem>& out_;
};

}  // namespace

UiFrame readUi(const Scene& scene, const PointerLook& pointerLook, const MinimapPicture& minimap,
               glm::vec2 canvasSize) {
  UiFrame frame;
  // A copy, because an active ButtonNavigation found below replaces the caller's focused button,
  // even with null. If there are several, the last one in scene order wins.
  PointerLook pointer = pointerLook;
  std::vector<const Canvas*> canvases;
  std::vector<const ScreenFade*> fades;
  scene.forEachObject([&](SceneObject& object) {
    // Tested before the activity check, so an Image on a hidden object counts too.
    if (const auto* image = object.getComponent<Image>(); image != nullptr && isMinimapPicture(image->picture)) {
      frame.hasMinimapImage = true;
    }
    if (!object.activeInHierarchy()) return;
    if (const auto* canvas = object.getComponent<Canvas>(); canvas != nullptr && canvas->isShown()) {
      canvases.push_back(canvas);
    }
    if (const auto* nav = object.getComponent<ButtonNavigation>(); nav != nullptr && nav->isActiveAndEnabled()) {
      pointer.focused = nav->focused.get();
    }
    if (const auto* fade = object.getComponent<ScreenFade>(); fade != nullptr && fade->isActiveAndEnabled()) {
      fades.push_back(fade);
    }
  });
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
  std::vector<UiItem>& items = frame.items;
  CanvasReader reader(pointer, minimap, canvasSize, items);
  // A canvas nested in another is skipped by its parent's walk and read here from its own entry,
  // with no shift from a pressed button above it.
  for (const Canvas* canvas : canvases) reader.readTree(canvas->object(), *canvas, 0.0f);
  const ScreenRect screen{{0.0f, 0.0f}, canvasSize};
  for (const ScreenFade* fade : fades) {
    if (fade->opacity > 0.0f) items.push_back(boxItem(screen, UiBox{glm::vec4(fade->colour, fade->opacity)}));
  }
  return frame;
}

}  // namespace engine::render
