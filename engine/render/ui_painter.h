#pragma once
// Draws UI items over the frame: rounded boxes with borders and shading, texts and pictures,
// in list order (later items on top), scaled from the reference layout to the picture.

#include "engine/render/shader_program.h"
#include "engine/render/text_renderer.h"
#include "engine/render/ui_item.h"
#include "engine/render/ui_scale.h"

#include <vector>

namespace engine::render {

class UiPainter {
 public:
  UiPainter();
  ~UiPainter();

  /// Draws `items`, laid out on a canvas of `canvasSize`, over the bound framebuffer of `size`
  /// pixels.
  void draw(const std::vector<UiItem>& items, glm::ivec2 size, glm::vec2 canvasSize);
  /// Frees text textures no longer drawn; once a frame.
  void endFrame() { texts_.endFrame(); }

 private:
  void drawBox(const UiItem& item, const UiScale& scale);
  void drawText(const UiItem& item, const UiScale& scale);
  void drawPicture(const UiItem& item, const UiScale& scale);
  void drawQuad(glm::vec2 min, glm::vec2 size, const UiBox& look, bool useBoundTexture, glm::vec4 uvRect);

  ShaderProgram program_;
  TextRenderer texts_;
  GpuTexture white_;
  unsigned vertexArray_ = 0;
  unsigned vertexBuffer_ = 0;
  glm::vec2 screen_{1.0f};
};

}  // namespace engine::render
