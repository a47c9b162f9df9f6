#pragma once
// The game's own screens, loaded from content/ as a player reaches them, with helpers to
// press their buttons and read what they did: the scene, the ad placements asked for, the
// addresses opened.

#include "tests/support/test_game.h"

#include "engine/store/progress_store.h"

#include <string>
#include <vector>

namespace screens_tests {

class ScreensTest : public testing_support::TestGame {
 protected:
  ScreensTest();
  ~ScreensTest() override;

  /// Loads `name` and runs its first frame.
  void open(const std::string& name);
  engine::SceneObject& at(const std::string& path);
  bool isOn(const std::string& path) { return at(path).activeInHierarchy(); }
  /// Presses the button at `path`; fails the test when it ignores the press.
  void click(const std::string& path);
  void tapKey(const std::string& key);
  engine::ProgressStore& store();
  /// The ad placements asked for so far ("ad placement: showBanner", ...), in order.
  std::vector<std::string> placements() const;
  const std::vector<std::string>& openedAddresses();
  /// The time scale, read from the clock.
  float timeScale();
};

}  // namespace screens_tests
