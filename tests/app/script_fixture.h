#pragma once
// A small arena for script tests: a probe component with fields of every kind, a HUD with a
// text and two buttons, a pair of objects with one name, and a test game state record.
//
//   /Managers       ScriptProbe (partner -> /World/Crate's probe, target -> /World/Crate)
//   /World/Crate    ScriptProbe, ShapeRenderer (switched off, its texture scrolled to
//                   (0, 0.5)), Animator ("isRun")
//   /World/Hidden   (switched off)
//   /HUD/carScore   Text "0 / 3"
//   /HUD/Play       Button -> ScriptProbe@/Managers.bump
//   /HUD/Locked     Button, not interactable -> the same
//   /Twin, /Twin

#include "app/script/script_runner.h"
#include "app/script/standard_language.h"
#include "game/state/game_constants.h"

#include "engine/core/type_registry.h"
#include "tests/support/test_game.h"

#include <sstream>
#include <string>
#include <vector>

namespace app_tests {

class ScriptProbe : public engine::Component {
 public:
  int count = 0;
  float speed = 1.5f;
  std::string label;
  engine::Handle<ScriptProbe> partner;
  engine::ObjectHandle target;
  std::vector<engine::ObjectHandle> targets;

  void add(int amount);
  void bump() { add(1); }
  void rename(const std::string& name) { label = name; }
  void pause();
  void fail();
};

class ScriptTest : public testing_support::TestGame {
 protected:
  ScriptTest();
  /// Runs `script` as the file "test.script".
  app::ScriptOutcome run(const std::string& script);
  ScriptProbe& manager();

  app::ScriptLanguage language = app::standardScriptLanguage();
  std::ostringstream out;
};

}  // namespace app_tests
