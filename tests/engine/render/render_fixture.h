#pragma once
// A small scene drawn headless: a sky, a camera looking at the origin from behind and above,
// and helpers to add shapes and widgets in a line each. One GL context serves every test.

#include "engine/camera/camera.h"
#include "engine/materials/shape_renderer.h"
#include "engine/materials/sky.h"
#include "engine/render/headless_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "tests/support/test_game.h"

#include <memory>
#include <string>

namespace render_tests {

using engine::render::PixelImage;

class RenderTest : public testing_support::TestGame {
 protected:
  static constexpr glm::ivec2 kSize{320, 180};

  static void SetUpTestSuite();
  static void TearDownTestSuite() { renderer_.reset(); }
  void SetUp() override;

  engine::ShapeRenderer& shape(const std::string& name, engine::ShapeKind kind, glm::vec3 position, glm::vec4 colour,
                               glm::vec3 size = glm::vec3(1.0f), engine::SceneObject* parent = nullptr);
  engine::Sky& sky() { return *sky_; }
  engine::Camera& camera() { return *camera_; }
  /// A canvas object at the root; widgets go below it.
  engine::SceneObject& canvas(int sortOrder = 0);
  /// A widget object with a rect placed from the canvas's top-left corner, in reference pixels.
  engine::SceneObject& widget(const std::string& name, engine::SceneObject& parent, glm::vec2 topLeft, glm::vec2 size);

  /// The frame as it is now. With RAMPAGE_TEST_PICTURES set to a folder, it is also saved there
  /// under the test's name, to look at when a check fails.
  PixelImage draw();

 private:
  static std::unique_ptr<engine::render::HeadlessRenderer> renderer_;
  static std::string skipReason_;
  engine::Sky* sky_ = nullptr;
  engine::Camera* camera_ = nullptr;
};

/// Average colour of the pixels in a rect given as shares of the picture (0..1, from the top-left).
glm::vec3 averageColour(const PixelImage& image, glm::vec2 from, glm::vec2 to);
/// How many pixels in the rect differ from `colour` by more than `tolerance` (0..255) in a channel.
int pixelsDifferentFrom(const PixelImage& image, glm::vec2 from, glm::vec2 to, glm::vec3 colour, int tolerance);

}  // namespace render_tests
