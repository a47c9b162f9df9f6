/*
 * Presses buttons and follows their bindings to a probe component that records each call. Bindings
 * are resolved by path, component and operation name, and they can fail in two places: at press
 * time, where a bad one is logged and passed over, or while scene data is read, where it is
 * refused with an exception. The tests cover both, along with presses that must do nothing and a
 * press that destroys its own button.
 */
#include "engine/ui/button.h"

#include "engine/core/type_registry.h"
#include "tests/engine/ui/probe_target.h"
#include "tests/support/test_game.h"

namespace {

using engine::Button;
using engine::Json;
using engine::OperationBinding;
using ui_tests::ProbeTarget;

// Lets the field reader look up object paths in the test's scene. It holds a reference, so the
// scene has to outlive it.
class SceneResolver : public engine::ReferenceResolver {
 public:
  explicit SceneResolver(engine::Scene& scene) : scene_(scene) {}
  engine::SceneObject* resolveObject(std::string_view path) const override { return scene_.tryFind(path); }

 private:
  engine::Scene& scene_;
};

class ButtonTest : public testing_support::TestGame {
 protected:
  // The button sits under a parent so that a test can hide it through its parent, and so that its
  // logged path is /Canvas/Pause.
  ButtonTest() {
    auto& canvas = object("Canvas");
    target = &object("Target").addComponent<ProbeTarget>();
    button = &object("Pause", &canvas).addComponent<Button>();
  }

  // Builds a binding from names alone, with nothing checked, so tests can set up broken ones that
  // the scene reader would refuse.
  static OperationBinding bind(std::string path, std::string component, std::string operation,
                               Json arguments = Json::array()) {
    OperationBinding b;
    b.targetPath = std::move(path);
    b.component = std::move(component);
    b.operation = std::move(operation);
    b.arguments = std::move(arguments);
    return b;
  }

  ProbeTarget* target = nullptr;
  Button* button = nullptr;
};

TEST_F(ButtonTest, PressRunsBindingsInOrderWithAndWithoutArguments) {
  // The second path has no leading slash and still has to find the same object. Each operation
  // takes a different kind of argument: none, a number and a text.
  button->onClick = {bind("/Target", "ProbeTarget", "ping"), bind("Target", "ProbeTarget", "add", {3}),
                     bind("/Target", "ProbeTarget", "say", {"roar"})};
  EXPECT_TRUE(button->press());
  EXPECT_EQ(target->calls, (std::vector<std::string>{"ping", "add 3", "say roar"}));
  EXPECT_EQ(errors(), 0u);
}

TEST_F(ButtonTest, DoesNothingWhenNotInteractableOrHidden) {
  button->onClick = {bind("/Target", "ProbeTarget", "ping")};
  button->interactable = false;
  EXPECT_FALSE(button->press());
  button->interactable = true;
  // Only the parent is switched off; the button's own flag stays on, so press() has to consider
  // the whole chain above it.
  button->object().parent()->setActive(false);
  EXPECT_FALSE(button->press());
  EXPECT_TRUE(target->calls.empty());
}

TEST_F(ButtonTest, BadBindingIsLoggedNamingTheButtonAndTheRestStillRun) {
  struct Case {
    OperationBinding binding;
    const char* logged;
  };
  // Each case breaks one step of the lookup: the path, the operation, the type name, the component
  // on an existing object, and the conversion of an argument, where "many" is given for an int.
  const Case cases[] = {
      {bind("/Nowhere", "ProbeTarget", "ping"), "no object at \"/Nowhere\""},
      {bind("/Target", "ProbeTarget", "fly"), "has no operation \"fly\""},
      {bind("/Target", "NoSuchType", "ping"), "no component type \"NoSuchType\""},
      {bind("/Canvas", "ProbeTarget", "ping"), "/Canvas has no ProbeTarget component"},
      {bind("/Target", "ProbeTarget", "add", {"many"}), "argument 1"},
  };
  for (const Case& c : cases) {
    log.clear();
    target->calls.clear();
    // The good binding comes second, so its "ping" is recorded only if the failure before it did
    // not stop the loop.
    button->onClick = {c.binding, bind("/Target", "ProbeTarget", "ping")};
    button->press();
    EXPECT_TRUE(log.contains(c.logged, engine::LogLevel::Error)) << log.joined();
    EXPECT_TRUE(log.contains("object /Canvas/Pause, component Button")) << log.joined();
    EXPECT_EQ(target->calls, std::vector<std::string>{"ping"}) << c.logged;
  }
}

TEST_F(ButtonTest, ABindingThatReplacesTheSceneEndsThePress) {
  addScene("Other", [](engine::Scene& s) { s.createObject("Menu"); });
  // The first binding destroys the button and its list of bindings while press() is still going
  // through them, so press() must touch neither afterwards. The scene "Other" has no /Target, so
  // an attempt at the second binding would show up as an error.
  button->onClick = {bind("/Target", "ProbeTarget", "load", {"Other"}), bind("/Target", "ProbeTarget", "ping")};
  button->press();  // between frames the load is immediate and frees the button
  EXPECT_EQ(scene().name(), "Other");
  EXPECT_EQ(errors(), 0u);
}

TEST_F(ButtonTest, BindingsAreReadAndCheckedFromSceneData) {
  const engine::FieldDescription& field = *button->description().field("onClick");
  SceneResolver resolver(scene());
  // A single argument may be written bare: "hello" here stands for a list of one.
  field.write(*button, Json::parse(R"([{"target": "/Target", "component": "ProbeTarget", "operation": "say",
                               "arguments": "hello"}])"),
              &resolver);
  button->press();
  EXPECT_EQ(target->calls, std::vector<std::string>{"say hello"});

  // Each text has one mistake, paired with a part of the message it must produce. An unknown
  // member such as "when" is refused too, not ignored.
  const std::pair<const char*, const char*> bad[] = {
      {R"([{"target": "/Target", "component": "Nope", "operation": "ping"}])", "no component type"},
      {R"([{"target": "/Target", "component": "ProbeTarget", "operation": "fly"}])", "no operation"},
      {R"([{"target": "/Target", "component": "ProbeTarget", "operation": "ping", "arguments": [1]}])",
       "takes 0 argument(s)"},
      {R"([{"target": "/Missing", "component": "ProbeTarget", "operation": "ping"}])", "no object"},
      {R"([{"target": "/Target", "component": "ProbeTarget", "operation": "ping", "when": 1}])", "no \"when\""},
      {R"([{"component": "ProbeTarget", "operation": "ping"}])", "needs \"target\""},
  };
  for (const auto& [text, reason] : bad) {
    try {
      field.write(*button, Json::parse(text), &resolver);
      // Reached only when write() did not throw, so a bad binding that is accepted fails the test.
      ADD_FAILURE() << "accepted " << text;
    } catch (const engine::ContentFault& fault) {
      EXPECT_NE(std::string(fault.what()).find(reason), std::string::npos) << fault.what();
    }
  }
}

}  // namespace
