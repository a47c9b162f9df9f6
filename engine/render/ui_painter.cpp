/*
 * Draws a list of UI items with OpenGL, using one shader program and one unit square that uniforms
 * place and style for every quad. draw sets the blend state, scale and uniforms the whole list
 * shares, then passes each item by kind to drawBox, drawText or drawPicture. These turn reference
 * pixels into picture pixels and end in drawQuad. They rely on the program and vertex array draw
 * has bound, so they work only from inside it. Texture unit 0 holds the glyphs, the picture or a
 * single white texel.
 */
#include "engine/render/ui_painter.h"

#include "engine/render/gl.h"
#include "engine/render/shader_sources.h"

#include <cmath>

namespace engine::render {

namespace {

PixelImage whitePixel() {
  PixelImage image;
  image.width = image.height = 1;
  image.rgba = {255, 255, 255, 255};
  return image;
}

constexpr glm::vec4 kWholeTexture{0.0f, 0.0f, 1.0f, 1.0f};

// Corners and borders are given in reference pixels; a corner never exceeds half the box.
UiBox inPixels(UiBox look, float scale, glm::vec2 size) {
  // A 200 x 40 pixel box at scale 1.5 with a reference radius of 30 asks for 45 and gets 20.
  // dropShadow stays in reference pixels; drawBox scales it.
  look.cornerRadius = std::min(look.cornerRadius * scale, std::min(size.x, size.y) * 0.5f);
  look.border *= scale;
  return look;
}

}  // namespace

UiPainter::UiPainter()
    : program_("ui", shaders::kUiVertex, shaders::kUiFragment), white_(whitePixel(), TextureUse::Interface) {
  const float corners[] = {0, 0, 1, 0, 0, 1, 1, 1};
  glGenVertexArrays(1, &vertexArray_);
  glBindVertexArray(vertexArray_);
  glGenBuffers(1, &vertexBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  // The vertex array records whichever buffer is bound to GL_ARRAY_BUFFER at this call, so the
  // buffer has to be bound first.
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
  glBindVertexArray(0);
}

UiPainter::~UiPainter() {
  glDeleteVertexArrays(1, &vertexArray_);
  glDeleteBuffers(1, &vertexBuffer_);
}

void UiPainter::draw(const std::vector<UiItem>& items, glm::ivec2 size, glm::vec2 canvasSize) {
  if (items.empty()) return;
  screen_ = glm::vec2(size);
  glViewport(0, 0, size.x, size.y);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Alpha adds up as coverage: a half-transparent panel over an opaque pixel leaves 0.5 + 1 * 0.5
  // = 1. With the colour factors it would leave 0.75, a see-through spot in the picture.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  program_.use();
  program_.set("uScreen", screen_);
  program_.set("uTexture", 0);
  glBindVertexArray(vertexArray_);
  const UiScale scale = UiScale::fit(size, canvasSize);
  for (const UiItem& item : items) {
    switch (item.kind) {
      case UiItem::Kind::Box: drawBox(item, scale); break;
      case UiItem::Kind::Text: drawText(item, scale); break;
      case UiItem::Kind::Picture: drawPicture(item, scale); break;
    }
  }
  glBindVertexArray(0);
  glDisable(GL_BLEND);
}

void UiPainter::drawBox(const UiItem& item, const UiScale& scale) {
  const glm::vec2 min = scale.toPixels(item.min);
  const glm::vec2 size = (item.max - item.min) * scale.scale;
  const UiBox look = inPixels(item.box, scale.scale, size);
  if (look.dropShadow > 0.0f) {
    UiBox shadow{{0, 0, 0, 0.3f * item.box.colour.a}, look.cornerRadius};
    drawQuad(min + glm::vec2(0, look.dropShadow * scale.scale), size, shadow, false, kWholeTexture);
  }
  drawQuad(min, size, look, false, kWholeTexture);
}

void UiPainter::drawText(const UiItem& item, const UiScale& scale) {
  // Glyphs are rendered at their final size instead of being stretched: size 24 at scale 1.5 asks
  // for 36.
  const int pixelSize = std::max(1, static_cast<int>(std::lround(item.text.fontSize * scale.scale)));
  const glm::vec2 min = scale.toPixels(item.min);
  const glm::vec2 size = (item.max - item.min) * scale.scale;
  // A wrap width of 0 would turn wrapping off, so a rect under a pixel wide passes 1.
  const GpuTexture* texture =
      texts_.texture(item.text.text, pixelSize, std::max(1, static_cast<int>(size.x)), item.text.alignment);
  if (texture == nullptr) return;
  const glm::vec2 textSize(texture->width(), texture->height());
  float x = min.x;
  if (item.text.alignment == TextAlignment::Center) x += (size.x - textSize.x) * 0.5f;
  if (item.text.alignment == TextAlignment::Right) x += size.x - textSize.x;
  // Whole pixels keep glyphs crisp.
  const glm::vec2 at = glm::round(glm::vec2(x, min.y + (size.y - textSize.y) * 0.5f));
  texture->bind(0);
  const float shadowOffset = std::max(1.0f, std::round(pixelSize / 16.0f));
  UiBox shadow{{0.0f, 0.0f, 0.0f, 0.45f * item.text.colour.a}};
  // Both quads sample the texture bound above, since drawQuad leaves unit 0 alone when told to use
  // it. The glyphs are white, so the tint alone makes the first copy a shadow.
  drawQuad(at + glm::vec2(shadowOffset), textSize, shadow, true, kWholeTexture);
  drawQuad(at, textSize, UiBox{item.text.colour}, true, kWholeTexture);
}

void UiPainter::drawPicture(const UiItem& item, const UiScale& scale) {
  // glBindTexture acts on the active unit, and the shader samples unit 0.
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, item.texture);
  const glm::vec2 size = (item.max - item.min) * scale.scale;
  // Pictures from framebuffers are stored bottom row first.
  drawQuad(scale.toPixels(item.min), size, inPixels(item.box, scale.scale, size), true, {0.0f, 1.0f, 1.0f, -1.0f});
}

// Without `useBoundTexture` the quad is plain colour; with it, the texture on unit 0 is tinted.
void UiPainter::drawQuad(glm::vec2 min, glm::vec2 size, const UiBox& look, bool useBoundTexture, glm::vec4 uvRect) {
  if (!useBoundTexture) white_.bind(0);
  program_.set("uRect", glm::vec4(min, size));
  program_.set("uUvRect", uvRect);
  program_.set("uColour", look.colour);
  program_.set("uBorderColour", look.borderColour);
  program_.set("uRadius", look.cornerRadius);
  program_.set("uBorder", look.border);
  program_.set("uShade", glm::vec4(look.shade, 0.0f, 0.0f));
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

}  // namespace engine::render
