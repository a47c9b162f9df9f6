// The order of lifecycle events, activation, and removal.

#include "tests/engine/core/probe_components.h"
#include "tests/support/test_game.h"

#include <gmock/gmock.h>

using core_tests::EarlyProbe;
using core_tests::journal;
using core_tests::Probe;
using ::testing::ElementsAre;

class Lifecycle : public testing_support::TestGame {
 protected:
  // The journal is one static list shared by every test in the program, so lines left by an
  // earlier test would break the exact comparisons below.
  Lifecycle() { journal().clear(); }
};

TEST_F(Lifecycle, OneFrameRunsEventsInTheDocumentedOrder) {
  auto& probe = object("a").addComponent<Probe>();
  // Without this flag the probe still counts its frames and physics steps but writes no lines for
  // them, and only "a.start" would show up below.
  probe.logFrames = true;
  EXPECT_THAT(journal(), ElementsAre("a.create", "a.enabled"));
  journal().clear();
  runtime().step(1.0f / 50.0f);  // exactly one fixed step
  EXPECT_THAT(journal(), ElementsAre("a.start", "a.physics", "a.frame", "a.after"));
}

TEST_F(Lifecycle, ComponentsOnAnInactiveObjectWaitUntilItIsSwitchedOn) {
  // The parent is created switched off, so the child is inactive in the hierarchy although nobody
  // switched the child itself off.
  auto& parent = object("parent", nullptr, false);
  auto& child = object("child", &parent);
  child.addComponent<Probe>();
  frames(2);
  EXPECT_TRUE(journal().empty());
  EXPECT_FALSE(child.activeInHierarchy());

  parent.setActive(true);
  // Creation and enabling run inside setActive, before any frame. The start waits for the next
  // frame.
  EXPECT_THAT(journal(), ElementsAre("child.create", "child.enabled"));
  frames(1);
  EXPECT_EQ(journal().back(), "child.start");

  journal().clear();
  parent.setActive(false);
  parent.setActive(true);
  frames(1);
  // Switched off and on again: no second creation or start.
  EXPECT_THAT(journal(), ElementsAre("child.disabled", "child.enabled"));
}

TEST_F(Lifecycle, StartOrderDecidesWhoStartsFirstAndLateSwitchesStartInTheSameFrame) {
  auto& late = object("late", nullptr, false);
  late.addComponent<Probe>();
  object("plain").addComponent<Probe>();
  object("early").addComponent<EarlyProbe>();
  // Drops the create and enabled lines of "plain" and "early". "late" has written none yet,
  // because its object is inactive.
  journal().clear();

  // Switched on by another component's start: it starts in the same frame, after it.
  object("switcher").addComponent<core_tests::Switcher>().target.reset(&late);
  // EarlyProbe's start order of -10 puts it before "plain", although it was added later. The
  // switcher writes no lines itself, but its start switches "late" on, which writes create and
  // enabled at once and start later in the same step.
  runtime().step();
  EXPECT_THAT(journal(), ElementsAre("early.start", "plain.start", "late.create", "late.enabled", "late.start"));
}

TEST_F(Lifecycle, DisabledComponentGetsNoFramesAndStartsWhenEnabled) {
  auto& probe = object("a").addComponent<Probe>();
  probe.setEnabled(false);
  frames(3);
  EXPECT_EQ(probe.frames, 0);
  EXPECT_THAT(journal(), ElementsAre("a.create", "a.enabled", "a.disabled"));
  probe.setEnabled(true);
  frames(2);
  EXPECT_EQ(probe.frames, 2);
  // The journal was not cleared here: create, enabled, disabled and the second enabled take
  // indices 0 to 3, so the start is at 4.
  EXPECT_EQ(journal()[4], "a.start");
}

TEST_F(Lifecycle, RemovalAtFrameEndNowAndAfterSeconds) {
  auto& later = object("later");
  later.addComponent<Probe>();
  auto& now = object("now");
  now.addComponent<Probe>();
  auto& timed = object("timed");
  timed.addComponent<Probe>();
  // The references dangle once their objects are freed, so the checks after the frame go through
  // handles, which turn false instead.
  engine::ObjectHandle laterHandle(&later), nowHandle(&now), timedHandle(&timed);
  frames(1);
  journal().clear();

  scene().remove(later);
  EXPECT_TRUE(laterHandle);  // still there until the frame ends
  scene().removeNow(now);
  // Only "now" has written anything. The removal of "later" was asked for first, but it has not
  // yet run any event.
  EXPECT_THAT(journal(), ElementsAre("now.disabled", "now.removed"));
  scene().removeAfter(timed, 0.5);
  frames(1);
  EXPECT_FALSE(laterHandle);
  EXPECT_FALSE(nowHandle);
  EXPECT_TRUE(timedHandle);
  seconds(0.5);
  EXPECT_FALSE(timedHandle);
  EXPECT_EQ(scene().objectCount(), 0u);
}

TEST_F(Lifecycle, RemovingOneComponentKeepsTheObject) {
  auto& a = object("a");
  auto& probe = a.addComponent<Probe>();
  auto& other = a.addComponent<EarlyProbe>();
  engine::Handle<Probe> handle(&probe);
  frames(1);
  // Passing a component instead of its object removes just that component. The frame that follows
  // lets the removal finish.
  scene().remove(probe);
  frames(1);
  EXPECT_FALSE(handle);
  EXPECT_EQ(a.getComponent<Probe>(), &other);  // EarlyProbe is a Probe too
  EXPECT_EQ(a.components().size(), 1u);
}

TEST_F(Lifecycle, RemovingAnObjectNowTwiceIsSafeAndEmptiesItsHandles) {
  auto& victim = object("victim");
  victim.addComponent<Probe>();
  auto& killer = object("killer");
  auto& probe = killer.addComponent<Probe>();
  // A handle held by another object, so that the test can see it become empty after the victim is
  // gone.
  probe.target.reset(&victim);
  frames(1);
  // Removing now from inside a frame: the victim's memory stays valid until the frame ends.
  scene().removeNow(victim);
  scene().removeNow(victim);
  frames(2);
  EXPECT_FALSE(probe.target);
}

TEST_F(Lifecycle, TransformsComposeThroughParents) {
  auto& parent = object("parent");
  auto& child = object("child", &parent);
  parent.transform().setLocalPosition({10, 0, 0});
  parent.transform().setLocalEulerDegrees({0, 90, 0});
  child.transform().setLocalPosition({0, 0, 1});
  // The parent's 90 degree yaw turns the child's (0, 0, 1) into (1, 0, 0), and adding the parent's
  // (10, 0, 0) gives (11, 0, 0).
  glm::vec3 world = child.transform().position();
  EXPECT_NEAR(world.x, 11.0f, 1e-5);
  EXPECT_NEAR(world.z, 0.0f, 1e-5);

  child.setParent(nullptr);  // keeps its world pose
  EXPECT_NEAR(child.transform().position().x, 11.0f, 1e-5);
  // The child never had a rotation of its own: these 90 degrees came from the parent and had to be
  // carried over into its local values.
  EXPECT_NEAR(child.transform().eulerDegrees().y, 90.0f, 1e-3);
}

namespace {
struct LateService : engine::Service {
  explicit LateService(engine::Runtime&) {}
  int frames = 0;
  void frameStart() override { ++frames; }
};
// Creates another service on first use from inside its own frame call, as a camera service
// reaching for the input does.
struct ReachingService : engine::Service {
  explicit ReachingService(engine::Runtime&) {}
  void frameStart() override { engine::Runtime::current().service<LateService>(); }
};
}  // namespace

TEST_F(Lifecycle, AServiceCreatedFromAnotherServicesFrameStartJoinsTheSamePass) {
  runtime().service<ReachingService>();
  runtime().step();
  // Asking for the service creates it when it is missing, with a count of 0. A count of 1
  // therefore shows that it existed already and had its frameStart called within the first step.
  EXPECT_EQ(runtime().service<LateService>().frames, 1);
  runtime().step();
  EXPECT_EQ(runtime().service<LateService>().frames, 2);
}
