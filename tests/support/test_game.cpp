/*
 * Gives each test its own runtime, wired to an empty scene table that addScene fills afterwards.
 */
#include "tests/support/test_game.h"

namespace testing_support {

TestGame::TestGame() {
  engine::Log::setConsoleThreshold(engine::LogLevel::Warning);
  engine::RuntimeOptions options;
  options.contentDir = RAMPAGE_CONTENT_DIR_FOR_TESTS;
  runtime_ = std::make_unique<engine::Runtime>(options);
  auto source = std::make_unique<engine::SceneTable>();
  // Taken before the move below leaves `source` null; addScene reaches the table through this
  // non-owning pointer.
  table = source.get();
  runtime_->setSceneSource(std::move(source));
}

TestGame::~TestGame() = default;

void TestGame::addScene(const std::string& name, engine::SceneTable::Builder builder) {
  table->add(name, std::move(builder));
}

}  // namespace testing_support
