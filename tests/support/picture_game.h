#pragma once
// A game test that draws its scene as the player would see it: one headless renderer (640 x
// 360) for each test suite, made when the suite starts. Where no software GL context can be
// had, each test skips itself, saying why: `if (!canDraw()) GTEST_SKIP() << whyNot();`.
// Header-only: a test using it links the renderer.

#include "engine/render/headless_renderer.h"
#include "tests/support/test_game.h"

#include <memory>
#include <string>

namespace testing_support {

class PictureGame : public TestGame {
 protected:
  static void SetUpTestSuite() {
    std::string why;
    renderer_ = engine::render::HeadlessRenderer::create({640, 360}, why);
    if (!renderer_) skipReason_ = why;
  }
  static void TearDownTestSuite() { renderer_.reset(); }

  static bool canDraw() { return renderer_ != nullptr; }
  static std::string whyNot() { return "no software GL context here: " + skipReason_; }
  engine::render::PixelImage draw() { return renderer_->draw(scene()); }

 private:
  static inline std::unique_ptr<engine::render::HeadlessRenderer> renderer_;
  static inline std::string skipReason_;
};

}  // namespace testing_support
