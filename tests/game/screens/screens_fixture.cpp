/*
 * Prepares a game that runs on the real content files with freshly reset game constants, and gives
 * the screen tests their ways in and out: they load a scene, press its buttons by path, then read
 * the results from the log and the services.
 */
#include "tests/game/screens/screens_fixture.h"

#include "engine/app_services/app_services.h"
#include "engine/core/scene_files.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "game/state/game_constants.h"
#include "game/state/store_links.h"

namespace screens_tests {

ScreensTest::ScreensTest() {
  runtime().setSceneSource(std::make_unique<engine::SceneFiles>(RAMPAGE_CONTENT_DIR_FOR_TESTS));
  // The constants are static and outlive each test's game, so they are reset here and again in the
  // destructor to keep one test's choices out of the next.
  GameConstants::resetToInitialValues();
  game::loadStoreLinks(runtime().service<engine::Settings>());  // as the game does at launch
}

ScreensTest::~ScreensTest() { GameConstants::resetToInitialValues(); }

void ScreensTest::open(const std::string& name) {
  // A failed ASSERT leaves only this helper; the calling test goes on with its next line.
  ASSERT_TRUE(runtime().loadScene(name)) << name;
  frames(1);
}

engine::SceneObject& ScreensTest::at(const std::string& path) {
  engine::SceneObject* object = scene().find(path);
  // A reference cannot be null, so a wrong path throws and names both the path and the scene.
  if (object == nullptr) throw std::runtime_error("no object " + path + " in scene " + scene().name());
  return *object;
}

void ScreensTest::click(const std::string& path) {
  auto* button = at(path).getComponent<engine::Button>();
  ASSERT_NE(button, nullptr) << path;
  ASSERT_TRUE(button->press()) << path << " ignored the press";
}

void ScreensTest::tapKey(const std::string& key) { runtime().service<engine::Input>().tap(key); }

engine::ProgressStore& ScreensTest::store() { return runtime().service<engine::ProgressStore>(); }

std::vector<std::string> ScreensTest::placements() const {
  std::vector<std::string> calls;
  for (const auto& line : log.lines()) {
    // The log holds other lines too; the prefix picks out the ad requests and keeps their order.
    if (line.text.starts_with("ad placement: ")) calls.push_back(line.text);
  }
  return calls;
}

const std::vector<std::string>& ScreensTest::openedAddresses() {
  return runtime().service<engine::AppServices>().openedAddresses();
}

float ScreensTest::timeScale() { return runtime().clock().timeScale(); }

}  // namespace screens_tests
