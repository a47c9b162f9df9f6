#pragma once
// Draws a whole frame of a scene: every active camera in depth order into its viewport (the
// minimap's into its picture when the UI shows one), then the UI, then any overlay the window
// adds (the touch stick). Needs a current GL context; reads the scene, never changes it.

#include "engine/render/offscreen_framebuffer.h"
#include "engine/render/scene_painter.h"
#include "engine/render/scene_reader.h"
#include "engine/render/ui_painter.h"
#include "engine/render/ui_reader.h"

#include <memory>
#include <vector>

namespace engine::render {

class Renderer {
 public:
  static constexpr int kMinimapResolution = 320;

  Renderer();

  /// Draws `scene` into the bound framebuffer of `size` pixels.
  void render(const Scene& scene, glm::ivec2 size, const PointerLook& pointer = {},
              const std::vector<UiItem>& overlay = {});

 private:
  SceneReader reader_;
  ScenePainter scenePainter_;
  UiPainter uiPainter_;
  OffscreenFramebuffer minimap_;
  bool minimapWarned_ = false;
};

}  // namespace engine::render
