/*
 * Builds the scene that the picture tests draw and turns the drawn frame into values they can
 * compare. The suite set-up makes a renderer and keeps it in a static member; each test's set-up
 * then adds a camera and a sky, or skips the test when there is no renderer. Tests add shapes and
 * widgets, call draw(), and pass the picture to averageColour or pixelsDifferentFrom, which both
 * walk a rect of it through forPixels.
 */
#include "tests/engine/render/render_fixture.h"

#include "engine/render/png_file.h"

#include <glm/gtc/quaternion.hpp>

#include <cstdlib>
#include <filesystem>

namespace render_tests {

std::unique_ptr<engine::render::HeadlessRenderer> RenderTest::renderer_;
std::string RenderTest::skipReason_;

void RenderTest::SetUpTestSuite() {
  // The tear-down drops the renderer, so the next suite makes a new one. A failure that left a
  // reason is not tried again.
  if (!renderer_ && skipReason_.empty()) renderer_ = engine::render::HeadlessRenderer::create(kSize, skipReason_);
}

void RenderTest::SetUp() {
  // The skip returns from this method only and leaves camera_ and sky_ null, so a derived SetUp
  // has to ask IsSkipped() before it uses them.
  if (!renderer_) GTEST_SKIP() << "no software GL context on this machine: " << skipReason_;
  auto& eye = object("Main Camera");
  eye.transform().setPosition({0.0f, 4.0f, -10.0f});
  eye.transform().lookAt({0.0f, 0.5f, 0.0f});
  camera_ = &eye.addComponent<engine::Camera>();
  sky_ = &object("Sky").addComponent<engine::Sky>();
  sky_->skyMaterial = std::make_shared<engine::Material>();
}

engine::ShapeRenderer& RenderTest::shape(const std::string& name, engine::ShapeKind kind, glm::vec3 position,
                                         glm::vec4 colour, glm::vec3 size, engine::SceneObject* parent) {
  auto& holder = object(name, parent);
  holder.transform().setPosition(position);
  auto& renderer = holder.addComponent<engine::ShapeRenderer>();
  renderer.shape = kind;
  renderer.size = size;
  renderer.material().color = colour;
  return renderer;
}

engine::SceneObject& RenderTest::canvas(int sortOrder) {
  auto& root = object("Canvas");
  root.addComponent<engine::Canvas>().sortOrder = sortOrder;
  return root;
}

engine::SceneObject& RenderTest::widget(const std::string& name, engine::SceneObject& parent, glm::vec2 topLeft,
                                        glm::vec2 size) {
  auto& holder = object(name, &parent);
  auto& rect = holder.addComponent<engine::UiRect>();
  rect.anchor = {0.0f, 0.0f};
  rect.pivot = {0.0f, 0.0f};
  rect.position = topLeft;
  rect.size = size;
  return holder;
}

PixelImage RenderTest::draw() {
  PixelImage picture = renderer_->draw(scene());
  if (const char* folder = std::getenv("RAMPAGE_TEST_PICTURES")) {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    engine::render::writePng(std::filesystem::path(folder) / (std::string(test->name()) + ".png"), picture);
  }
  return picture;
}

namespace {

template <typename Visit>
void forPixels(const PixelImage& image, glm::vec2 from, glm::vec2 to, Visit visit) {
  // Both corners are cut down to whole pixels and the far one is left out, so rects that touch
  // share no pixel: 0.25 to 0.5 of 320 columns visits 80 to 159. Nothing is clamped, so the shares
  // have to stay within 0 and 1.
  const glm::ivec2 lo(from * glm::vec2(image.width, image.height));
  const glm::ivec2 hi(to * glm::vec2(image.width, image.height));
  for (int y = lo.y; y < hi.y; ++y) {
    for (int x = lo.x; x < hi.x; ++x) visit(glm::vec3(glm::vec4(image.at(x, y))));
  }
}

}  // namespace

glm::vec3 averageColour(const PixelImage& image, glm::vec2 from, glm::vec2 to) {
  glm::vec3 sum(0.0f);
  int count = 0;
  forPixels(image, from, to, [&](glm::vec3 pixel) {
    sum += pixel;
    ++count;
  });
  // A rect too small to hold a pixel gives black instead of a division by zero.
  return count > 0 ? sum / static_cast<float>(count) : sum;
}

int pixelsDifferentFrom(const PixelImage& image, glm::vec2 from, glm::vec2 to, glm::vec3 colour, int tolerance) {
  int count = 0;
  forPixels(image, from, to, [&](glm::vec3 pixel) {
    const glm::vec3 difference = glm::abs(pixel - colour);
    if (std::max({difference.r, difference.g, difference.b}) > static_cast<float>(tolerance)) ++count;
  });
  return count;
}

}  // namespace render_tests
