#pragma once
// Draws a whole frame of a scene: every active camera in depth order into its viewport (the
// minimap's into its picture when the UI shows one, without shadows: it looks straight
// down on a small picture), then the bars over people's heads (overhead_bars.h), the UI,
// then any overlay the window adds (the touch stick). The 3D view is drawn at the quality's
// share of the resolution and stretched to the picture; the UI always at full resolution.
// Needs a current GL context; reads the scene, never changes it.

#include "engine/render/offscreen_framebuffer.h"
#include "engine/render/render_quality.h"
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

  const RenderQuality& quality() const { return quality_; }
  void setQuality(const RenderQuality& quality) { quality_ = quality; }

 private:
  /// The target the 3D view is drawn into: the picture itself, or a smaller one to stretch.
  unsigned sceneTarget(unsigned picture, glm::ivec2 size, glm::ivec2& sceneSize);

  SceneReader reader_;
  ScenePainter scenePainter_;
  UiPainter uiPainter_;
  OffscreenFramebuffer minimap_;
  std::unique_ptr<OffscreenFramebuffer> scaled_;
  RenderQuality quality_;
  bool minimapWarned_ = false;
  bool minimapShown_ = false;
  unsigned minimapAge_ = 0;  // frames since the map's picture was drawn
};

}  // namespace engine::render
