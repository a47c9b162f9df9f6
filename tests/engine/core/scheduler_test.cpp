// Delayed calls and timed routines: game time, pause, real time, and their owners' lifetime.

#include "tests/engine/core/probe_components.h"
#include "tests/support/test_game.h"

#include <gmock/gmock.h>

using core_tests::journal;
using core_tests::Probe;

class Scheduling : public testing_support::TestGame {
 protected:
  Scheduling() { journal().clear(); }
  // Counts the pings of object "a" only; its start line and the lines of other objects do not
  // matter.
  long pings() const { return std::count(journal().begin(), journal().end(), "a.ping"); }
  // Member initialisers run before the constructor body, so the create and enabled lines this
  // writes are cleared by the body.
  Probe& probe = object("a").addComponent<Probe>();
};

TEST_F(Scheduling, DelayedCallsFireOnTimeAndNoneCancelsAnother) {
  probe.callLater("ping", 1.0f);
  probe.callLater("ping", 1.0f);
  probe.callLater("ping", 2.0f);
  // A frame lasts 1/60 s here: 59 frames come to about 0.983 s, just short of the first two calls.
  frames(59);
  EXPECT_EQ(pings(), 0);
  frames(1);  // the frame that reaches 1 s
  EXPECT_EQ(pings(), 2);
  frames(60);
  EXPECT_EQ(pings(), 3);
}

TEST_F(Scheduling, CallsAtTheSameTimeRunInTheOrderTheyWereMade) {
  // This probe has the earlier start order but makes its call second, so the result shows that
  // start order plays no part.
  auto& early = object("b").addComponent<core_tests::EarlyProbe>();
  probe.callLater("ping", 0.5f);
  early.callLater("ping", 0.5f);
  seconds(0.6);
  auto pingsOnly = journal();
  std::erase_if(pingsOnly, [](const std::string& line) { return !line.ends_with("ping"); });
  EXPECT_THAT(pingsOnly, ::testing::ElementsAre("a.ping", "b.ping"));
}

TEST_F(Scheduling, TimeScaleZeroHoldsDelayedCallsAndGameTimeRoutines) {
  probe.callLater("ping", 1.0f);
  int gameSteps = 0, realSteps = 0;
  // The counter is a parameter and not a capture: the lambda object is gone after this statement,
  // while the routine lives on and keeps its parameters.
  probe.startRoutine([](int& counter) -> engine::Routine {
    for (;;) {
      ++counter;
      co_await engine::waitSeconds(0.5);
    }
  }(gameSteps));
  probe.startRoutine([](int& counter) -> engine::Routine {
    for (;;) {
      ++counter;
      co_await engine::waitRealSeconds(0.5);
    }
  }(realSteps));
  EXPECT_EQ(gameSteps, 1);  // the first step runs at once

  runtime().clock().setTimeScale(0.0f);
  seconds(3.0);
  EXPECT_EQ(pings(), 0);
  EXPECT_EQ(gameSteps, 1);
  // Six waits of 0.5 s fit into 3 s, which makes seven steps with the first; asking for six leaves
  // room for rounding.
  EXPECT_GE(realSteps, 6);

  runtime().clock().setTimeScale(1.0f);
  // Waits end at 0.5 s and 1.0 s of game time, giving steps two and three. The extra 0.01 s keeps
  // rounding from missing the second.
  seconds(1.01);
  EXPECT_EQ(pings(), 1);
  EXPECT_EQ(gameSteps, 3);
}

TEST_F(Scheduling, RoutineWaitingForTheNextFrameRunsOncePerFrame) {
  int steps = 0;
  probe.startRoutine([](int& counter) -> engine::Routine {
    for (int i = 0; i < 3; ++i) {
      ++counter;
      co_await engine::nextFrame();
    }
  }(steps));
  EXPECT_EQ(steps, 1);
  frames(1);
  EXPECT_EQ(steps, 2);
  frames(5);
  // After its third step the routine waits one more frame, then leaves the loop and ends, so none
  // is left running.
  EXPECT_EQ(steps, 3);
  EXPECT_EQ(runtime().scheduler().runningRoutines(), 0u);
}

TEST_F(Scheduling, CallsAndRoutinesDieWithTheirComponent) {
  int steps = 0;
  probe.callLater("ping", 0.5f);
  probe.startRoutine([](int& counter) -> engine::Routine {
    for (;;) {
      ++counter;
      co_await engine::nextFrame();
    }
  }(steps));
  scene().remove(probe.object());
  seconds(1.0);
  EXPECT_EQ(pings(), 0);
  // Just the step made by startRoutine itself: the frame that carries out the removal does not run
  // another.
  EXPECT_EQ(steps, 1);
  EXPECT_EQ(runtime().scheduler().runningRoutines(), 0u);
}

TEST_F(Scheduling, SwitchingTheObjectOffEndsItsRoutines) {
  int steps = 0;
  probe.startRoutine([](int& counter) -> engine::Routine {
    for (;;) {
      ++counter;
      co_await engine::nextFrame();
    }
  }(steps));
  probe.object().setActive(false);
  frames(3);
  EXPECT_EQ(steps, 1);
  probe.object().setActive(true);
  frames(3);
  EXPECT_EQ(steps, 1);  // not restarted by switching back on
}
