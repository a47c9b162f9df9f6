// Faults in content stop only the step that needed them; the frame goes on.

#include "tests/engine/core/probe_components.h"
#include "tests/support/test_game.h"

using core_tests::NeedsTarget;
using core_tests::Probe;

class Faults : public testing_support::TestGame {};

TEST_F(Faults, MissingReferenceIsLoggedWithSceneObjectComponentAndField) {
  addScene("Level", [](engine::Scene& s) {
    auto& managers = s.createObject("Managers");
    managers.addComponent<NeedsTarget>();
    s.createObject("Other").addComponent<Probe>();
  });
  runtime().loadScene("Level");
  frames(3);
  auto* broken = scene().findComponent<NeedsTarget>();
  auto* healthy = scene().findComponent<Probe>();
  // Three attempts in three frames: a component that faults is not switched off but runs again on
  // the next frame.
  EXPECT_EQ(broken->attempts, 3);
  EXPECT_EQ(broken->successes, 0);
  EXPECT_EQ(healthy->frames, 3);  // the frame went on for everyone else
  EXPECT_TRUE(log.contains("NeedsTarget.target is empty", engine::LogLevel::Error));
  EXPECT_TRUE(log.contains("scene Level, object /Managers, component NeedsTarget", engine::LogLevel::Error));
}

TEST_F(Faults, StaleReferenceReadsAsEmptyAfterItsTargetIsFreed) {
  auto& target = object("target");
  auto& holder = object("holder").addComponent<NeedsTarget>();
  holder.target.reset(&target);
  frames(1);
  EXPECT_EQ(holder.successes, 1);
  scene().remove(target);
  // The first of these frames still finds the target, which raises the successes from 1 to 2. The
  // second finds the reference empty and logs the single error counted below.
  frames(2);  // still there for the rest of the frame it was removed in, gone after
  EXPECT_FALSE(holder.target);
  EXPECT_EQ(holder.successes, 2);
  EXPECT_EQ(errors(), 1u);
}

TEST_F(Faults, OperationCallsCheckTheirArguments) {
  auto& probe = object("a").addComponent<Probe>();
  const auto* op = probe.description().operation("pingWith");
  ASSERT_NE(op, nullptr);
  EXPECT_EQ(op->signature(), "pingWith(int, string)");

  struct Case {
    engine::Json arguments;
    std::string error;
  };
  // Arguments are numbered from 1 in the messages, and the count is checked as well as the types.
  // A value of 1.5 is refused for an integer, not rounded, and the number 2 is not turned into
  // text.
  const Case cases[] = {
      {engine::Json::array(), "takes 2 argument(s), got 0"},
      {engine::Json::array({"x", "y"}), "argument 1: expected an integer, got a text (\"x\")"},
      {engine::Json::array({1.5, "y"}), "argument 1: expected an integer"},
      {engine::Json::array({1, 2}), "argument 2: expected a text"},
  };
  for (const auto& c : cases) {
    // A direct call throws its fault to the caller, unlike a fault during a frame, which is caught
    // and logged. Getting past the call means the bad arguments were accepted.
    try {
      op->call(probe, c.arguments, nullptr);
      ADD_FAILURE() << "accepted " << c.arguments.dump();
    } catch (const engine::ContentFault& fault) {
      EXPECT_NE(std::string(fault.what()).find(c.error), std::string::npos) << fault.what();
    }
  }
  // Emptied so that the last entry can only come from the valid call that follows.
  core_tests::journal().clear();
  op->call(probe, engine::Json::array({3, "go"}), nullptr);
  EXPECT_EQ(core_tests::journal().back(), "a.ping 3 go");
}

TEST_F(Faults, ShortArrayIsAFaultNamingTheField) {
  std::vector<engine::ObjectHandle> levels(3);
  try {
    // Three entries allow indexes 0 to 2. The caller passes the field's name so that the message
    // can say which list was too short.
    engine::elementAt(levels, 8, "LevelManager.levels");
    ADD_FAILURE();
  } catch (const engine::ContentFault& fault) {
    EXPECT_STREQ(fault.what(), "LevelManager.levels has no entry 8 (it has 3)");
  }
}

TEST_F(Faults, DelayedCallOfAnUnknownOperationIsLoggedNotFatal) {
  auto& probe = object("a").addComponent<Probe>();
  // The operation is named by text, so a misspelling shows up at run time and not when compiling.
  // Running 0.2 seconds takes the clock past the 0.1 second delay.
  probe.callLater("noSuchThing", 0.1f);
  seconds(0.2);
  EXPECT_TRUE(log.contains("has no operation \"noSuchThing\"", engine::LogLevel::Error));
}

TEST_F(Faults, DescriptionsReadAndWriteFieldsAndGiveDefaults) {
  auto& probe = object("a").addComponent<Probe>();
  const auto& d = probe.description();
  EXPECT_EQ(d.name, "Probe");
  // The default belongs to the description, so content that leaves the field out can still be
  // given a value.
  EXPECT_EQ(d.field("speed")->defaultValue(), engine::Json(2.5f));
  EXPECT_EQ(d.field("items")->typeName(), "object[]");
  // A whole number is accepted for a float field; the text tried next is not.
  d.field("speed")->write(probe, 4, nullptr);
  EXPECT_FLOAT_EQ(probe.speed, 4.0f);
  EXPECT_THROW(d.field("speed")->write(probe, "fast", nullptr), engine::ContentFault);
  EXPECT_FLOAT_EQ(probe.speed, 4.0f);  // a refused value changes nothing
  // Hooks are bit flags telling which engine steps a type takes part in. Probe has the frame hook,
  // and NeedsTarget must not claim the physics step.
  EXPECT_TRUE(d.hooks & engine::kHookFrame);
  EXPECT_FALSE(engine::TypeRegistry::global().require<NeedsTarget>().hooks & engine::kHookPhysicsStep);
}
