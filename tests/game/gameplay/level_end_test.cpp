// How a level ends: the completion rules, fail against completion, the unlock step, restart,
// the rate panel, pause, and the calls to the ad placements and analytics in their order.

#include "tests/game/fixtures/gameplay_fixture.h"

#include "engine/app_services/app_services.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/clock.h"
#include "engine/motion/path_follower.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_body.h"
#include "game/gameplay/completion_rules.h"
#include "game/state/game_constants.h"
#include "game/world/destination_point.h"

#include <gmock/gmock.h>

namespace gameplay_tests {
namespace {

using ::testing::ElementsAre;

// Brings levels to their end and checks what the panels, the saved unlock and the services show
// afterwards. The rule table is tested alone by writing kill counters straight into GameConstants.
// The scene tests go through LevelEnd, which loads a level, closes its dialog and empties the log.
// A test then either sets counters or the fail flag and runs a frame, in which the manager notices
// them, or calls the manager directly. A met rule only schedules the completion, so time has to
// pass before its effects can be checked. GameConstants is static, so its values outlast a scene.
struct Counters {
  int building = 0, car = 0, boat = 0, tank = 0, animal = 0;
  // Overwrites all five counters, zeros included, so nothing from the case before can leak into
  // the next one.
  void apply() const {
    GameConstants::enemyBuilding = building;
    GameConstants::enemyTraffic = car;
    GameConstants::enemyBoat = boat;
    GameConstants::enemyTank = tank;
    GameConstants::enemyAnimal = animal;
  }
};

// Needs no scene, because a rule reads only the static counters. City level 3 shows both kinds of
// target: 1 building and 2 cars hold, 1 car is one short, and 2 buildings fail even with 9 cars
// because the building target is exact.
TEST(CompletionRules, EachRuleHoldsAtItsTargetsAndNotBelowOrPastAnExactOne) {
  struct Case {
    int mode, level;
    Counters met;
    Counters notMet[2];  // one short; past an exact target
  } cases[] = {
      {1, 1, {1, 0, 0, 0, 0}, {{0, 5, 5, 5, 5}, {2, 0, 0, 0, 0}}},
      {1, 2, {1, 1, 0, 0, 0}, {{1, 0, 0, 0, 0}, {2, 1, 0, 0, 0}}},
      {1, 3, {1, 2, 0, 0, 0}, {{1, 1, 0, 0, 0}, {2, 9, 0, 0, 0}}},
      {1, 4, {0, 2, 1, 0, 0}, {{0, 2, 0, 0, 0}, {0, 2, 2, 0, 0}}},
      {1, 5, {1, 1, 1, 0, 0}, {{1, 0, 1, 0, 0}, {1, 1, 2, 0, 0}}},
      {1, 6, {3, 7, 0, 3, 0}, {{3, 6, 0, 3, 0}, {3, 7, 0, 4, 0}}},
      {1, 7, {5, 10, 2, 3, 0}, {{5, 10, 1, 3, 0}, {6, 10, 2, 3, 0}}},
      {2, 1, {0, 0, 0, 0, 1}, {{9, 9, 9, 9, 0}, {0, 0, 0, 0, 2}}},
      {2, 2, {0, 0, 0, 0, 1}, {{0, 0, 0, 0, 0}, {0, 0, 0, 0, 2}}},
      {2, 3, {0, 0, 0, 0, 1}, {{0, 0, 0, 0, 0}, {0, 0, 0, 0, 2}}},
      {2, 4, {0, 0, 0, 0, 2}, {{0, 0, 0, 0, 1}, {0, 0, 0, 0, 3}}},
      {2, 5, {0, 0, 0, 0, 2}, {{0, 0, 0, 0, 1}, {0, 0, 0, 0, 3}}},
      {2, 6, {0, 0, 0, 0, 5}, {{0, 0, 0, 0, 4}, {0, 0, 0, 0, 7}}},
      {2, 7, {0, 0, 0, 0, 11}, {{0, 0, 0, 0, 10}, {0, 0, 0, 0, 16}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("mode " + std::to_string(c.mode) + " level " + std::to_string(c.level));
    // Asserted rather than expected, since the lines below dereference the pointer.
    const game::CompletionRule* rule = game::completionRuleFor(c.mode, c.level);
    ASSERT_NE(rule, nullptr);
    c.met.apply();
    EXPECT_TRUE(rule->holds());
    for (const Counters& counters : c.notMet) {
      counters.apply();
      EXPECT_FALSE(rule->holds());
    }
  }
  // Level 8 in either mode, level 0 and mode 3 have no rule, and the lookup answers with null, so
  // a caller has to check before using the result.
  for (auto [mode, level] : {std::pair{1, 8}, std::pair{2, 8}, std::pair{3, 1}, std::pair{1, 0}}) {
    EXPECT_EQ(game::completionRuleFor(mode, level), nullptr);
  }
  // The last case leaves 16 animals in the static counters, and a later test in the same process
  // would start with them.
  GameConstants::resetToInitialValues();
}

class LevelEnd : public GameplayTest {
 protected:
  // Puts the test at the point where play has begun. The unlock is stored before the level loads,
  // under the key of the chosen mode. It defaults to 1, so a test about a higher level passes its
  // own value when the unlock matters.
  void startPlaying(int mode, int level, int savedUnlock = 1, int character = 1) {
    store().setInt(mode == 1 ? "cityUnlockedLevels" : "jungleUnlockedLevels", savedUnlock);
    startLevel(mode, level, character);
    closeDialog();
    frames(1);
    // The level start has already logged its analytics events. Without this, serviceCalls() would
    // list them ahead of the calls the test is about.
    log.clear();
  }
  // Reads the panel's own flag, not whether its parents are on.
  bool completePanel() { return at("/Panels/levelCompletePanel").activeSelf(); }
  bool failPanel() { return at("/Panels/levelFailPanel").activeSelf(); }
};

TEST_F(LevelEnd, AMetRuleShowsTheCompletePanelThreeSecondsLater) {
  startPlaying(1, 1);
  GameConstants::enemyBuilding = 1;
  // The counter is only looked at when a frame runs, so the delayed call does not exist before
  // this line.
  frames(1);
  EXPECT_EQ(pending("LevelComplete"), 1u);
  // 2.95 and 0.05 add up to the three-second delay, which pins the panel to its end and not merely
  // to some time after the kill.
  seconds(2.95);
  EXPECT_FALSE(completePanel());
  seconds(0.05);
  EXPECT_TRUE(completePanel());
  EXPECT_FALSE(at("/miniMapCanvas").activeSelf());
  EXPECT_FALSE(at("/Camera").getComponent<engine::AudioListener>()->isEnabled());
  EXPECT_TRUE(GameConstants::isLevelComplete);
  EXPECT_TRUE(timer().stop);
  // Completion moves activeLevel from 1 to 2 and saves 2 as the unlock, yet the analytics events
  // below still have to name level 1, the one that was finished.
  EXPECT_EQ(GameConstants::activeLevel, 2);
  EXPECT_EQ(store().getInt("cityUnlockedLevels", 0), 2);
  EXPECT_THAT(serviceCalls(), ElementsAre("ad placement: showSuccessInterstitial", "Interstitial Ad Not Ready...",
                                          "ad placement: showBanner", "ad service: show banner",
                                          "analytics event: progression complete LevelComplete Level 1",
                                          "analytics event: design CityMode:LevelComplete:levelNumber:1"));
  // The building counter still stands at 1, so the rule still holds. Nothing may be scheduled
  // again once the level is complete.
  frames(10);
  EXPECT_EQ(pending("LevelComplete"), 0u);
}

TEST_F(LevelEnd, CityLevel2NeedsItsCarAndCityLevel4OnlyItsBoat) {
  startPlaying(1, 2);
  GameConstants::enemyBuilding = 1;
  // A whole second with the building down but no car gives the rule many frames in which it could
  // wrongly hold.
  seconds(1.0);
  EXPECT_EQ(pending("LevelComplete"), 0u);
  GameConstants::enemyTraffic = 1;
  frames(1);
  EXPECT_EQ(pending("LevelComplete"), 1u);

  startPlaying(1, 4);
  at("/HUD/carScore").setActive(true);  // something shows the car counter: the level hides it again
  frames(1);
  EXPECT_FALSE(at("/HUD/carScore").activeSelf());
  EXPECT_FALSE(at("/HUD/BuildingScore").activeSelf());
  // The loader has already put enemyTraffic at 2 for this level, so the rule of 0 buildings, 2
  // cars and 1 boat lacks only the boat.
  GameConstants::enemyBoat = 1;
  frames(1);
  EXPECT_EQ(textAt("/HUD/boatScore"), "1 / 1");
  EXPECT_EQ(pending("LevelComplete"), 1u);
}

TEST_F(LevelEnd, AnExactTargetSeenPastNeverCompletes) {
  startPlaying(2, 4);
  GameConstants::enemyAnimal = 1;
  frames(1);
  GameConstants::enemyAnimal = 3;  // two kills in one frame: never seen at 2
  // The wait is longer than the three-second delay, so a completion scheduled by mistake would
  // have shown its panel by now. The counter goes from 1 to 3 between two checks and the target of
  // 2 is compared exactly.
  seconds(5.0);
  EXPECT_EQ(pending("LevelComplete"), 0u);
  EXPECT_FALSE(completePanel());

  startPlaying(2, 6);
  GameConstants::enemyAnimal = 5;
  frames(1);
  EXPECT_EQ(pending("LevelComplete"), 1u);
}

// Both conditions are set before the same frame, so the outcome depends on which one the manager
// lets win. The fail must also keep the completion from being scheduled, not just cover its panel.
TEST_F(LevelEnd, AFailInTheSameFrameAsTheLastTargetWins) {
  startPlaying(1, 1);
  GameConstants::enemyBuilding = 1;
  GameConstants::isLevelFail = true;
  frames(1);
  EXPECT_TRUE(failPanel());
  EXPECT_EQ(pending("LevelComplete"), 0u);
  // Runs past the three-second delay to catch a completion that was scheduled in spite of the
  // fail.
  seconds(4.0);
  EXPECT_FALSE(completePanel());
  // The level number moves only on completion, so after a fail it still names the level to replay.
  EXPECT_EQ(GameConstants::activeLevel, 1);
  EXPECT_THAT(serviceCalls(), ElementsAre("ad placement: showFailureInterstitial", "Interstitial Ad Not Ready...",
                                          "ad placement: showBanner", "ad service: show banner",
                                          "analytics event: progression fail LevelFail Level 1",
                                          "analytics event: design CityMode:LevelFail:levelNumber:1"));
  EXPECT_EQ(runtime().clock().timeScale(), 1.0f);  // the world keeps moving under the panel
  EXPECT_TRUE(timer().stop);
  EXPECT_FALSE(at("/miniMapCanvas").activeSelf());
}

// The same on the real path: the attack volume reaches the last car in the physics step of
// the frame in which the timer gets down to its last second.
TEST_F(LevelEnd, TheTimeRunningOutInTheFrameTheLastCarFallsFailsTheLevel) {
  startPlaying(1, 2, 1, 2);          // dinosaur 2 strikes as soon as attack is pressed
  GameConstants::enemyBuilding = 1;  // the level's building fell earlier
  at("/Dinosaurs/dinosaur2").addComponent<engine::PhysicsBody>().isKinematic = true;
  engine::SceneObject& hitBox = at("/Dinosaurs/dinosaur2/Model/HitBox");
  auto& reach = hitBox.addComponent<engine::BoxCollider>();
  reach.isTrigger = true;
  reach.size = {3.0f, 3.0f, 3.0f};
  // Created switched off and turned on only after the tag, colliders, manager and explosion are in
  // place, so its components do not go live half wired.
  auto& car = object("Car", nullptr, false);
  car.setTag("traffic");
  car.transform().setPosition(hitBox.transform().position());
  car.addComponent<engine::PhysicsBody>().isKinematic = true;
  car.addComponent<engine::BoxCollider>().size = {1.5f, 1.5f, 1.5f};
  car.addComponent<engine::PathFollower>().startOnStart = false;
  auto& point = car.addComponent<game::DestinationPoint>();
  point.cars = true;
  point.gpm.reset(&manager());
  point.explosion.reset(&object("Fire", &car, false));
  car.setActive(true);
  frames(2);
  // The car already overlaps the hit box, which stays off until an attack. A count here would mean
  // the car fell before the frame under test.
  ASSERT_EQ(GameConstants::enemyTraffic, 0);

  // Half a step above one second: a single step of kFixedStep takes the timer to half a step below
  // 1, so the limit is crossed in exactly the next frame.
  timer().timeLeft = 1.0f + engine::Clock::kFixedStep / 2.0f;
  manager().attack();
  runtime().step(engine::Clock::kFixedStep);  // one frame, one physics step
  // These two asserts prove that the kill and the timeout really met in one frame. Without them
  // the checks below could pass simply because the car was never hit.
  ASSERT_EQ(GameConstants::enemyTraffic, 1) << "the car counted in this frame's physics step";
  ASSERT_TRUE(GameConstants::isLevelFail) << "the timer's last second in the same frame";
  EXPECT_TRUE(failPanel());
  EXPECT_EQ(pending("LevelComplete"), 0u);
  seconds(4.0);
  EXPECT_FALSE(completePanel());
  EXPECT_EQ(GameConstants::activeLevel, 2);
}

TEST_F(LevelEnd, ADirectGameOverDuringTheDelayWinsAndNothingIsUnlocked) {
  startPlaying(1, 3, 3);
  GameConstants::enemyBuilding = 1;
  GameConstants::enemyTraffic = 2;
  frames(1);
  // One second into the three-second delay the completion is still pending. The three seconds
  // after GameOver then carry the clock to 4, past the moment when it was due.
  seconds(1.0);
  manager().GameOver();  // the dinosaur fell into the water
  seconds(3.0);
  EXPECT_TRUE(failPanel());
  EXPECT_FALSE(completePanel());
  EXPECT_EQ(GameConstants::activeLevel, 3);
  // The saved unlock equals the level played, so a completion slipping through would have raised
  // it to 4.
  EXPECT_EQ(store().getInt("cityUnlockedLevels", 0), 3);
  EXPECT_THAT(serviceCalls(), ElementsAre("ad placement: showFailureInterstitial", "Interstitial Ad Not Ready...",
                                          "ad placement: showBanner", "ad service: show banner",
                                          "analytics event: progression fail LevelFail Level 3",
                                          "analytics event: design CityMode:LevelFail:levelNumber:3"));
}

// Two paths can both reach LevelComplete, so only the first call may count: the level goes from 2
// to 3 and not to 4, and ads and analytics are called once. A GameOver afterwards is ignored as
// well.
TEST_F(LevelEnd, ASecondCompletionDoesNothing) {
  startPlaying(2, 2, 2);
  manager().LevelComplete();  // a checkpoint
  manager().LevelComplete();  // and the rule's delayed call
  manager().GameOver();
  EXPECT_EQ(GameConstants::activeLevel, 3);
  EXPECT_EQ(store().getInt("jungleUnlockedLevels", 0), 3);
  EXPECT_FALSE(failPanel());
  EXPECT_THAT(serviceCalls(), ElementsAre("ad placement: showSuccessInterstitial", "Interstitial Ad Not Ready...",
                                          "ad placement: showBanner", "ad service: show banner",
                                          "analytics event: progression complete LevelComplete Level 2",
                                          "analytics event: design JungleMode:LevelComplete:levelNumber:2"));
}

TEST_F(LevelEnd, TheUnlockIsSavedOnlyWhenTheCompletedLevelWasTheHighest) {
  // Level 3 is below the saved 5. The active level still advances to 4, but the save must not be
  // lowered to it.
  startPlaying(1, 3, 5);
  manager().LevelComplete();
  EXPECT_EQ(GameConstants::activeLevel, 4);
  EXPECT_EQ(store().getInt("cityUnlockedLevels", 0), 5);

  // Here the completed level is the highest unlocked one, so the save follows to 8, even though no
  // completion rule exists for that level.
  startPlaying(2, 7, 7);
  manager().LevelComplete();
  EXPECT_EQ(GameConstants::activeLevel, 8);
  EXPECT_EQ(store().getInt("jungleUnlockedLevels", 0), 8);
  EXPECT_THAT(serviceCalls(), testing::Contains("analytics event: progression complete LevelComplete Level 7"));
}

TEST_F(LevelEnd, RestartAfterACompletionReplaysTheLevelAndRestartWithAdStartsTheNext) {
  startPlaying(1, 3, 3);
  manager().LevelComplete();
  // LevelComplete has already advanced activeLevel to 4, so restartGame has to step back to 3.
  // Level roots count from 0, which makes level2 the root of City level 3.
  manager().restartGame();
  frames(1);
  EXPECT_EQ(GameConstants::activeLevel, 3);
  EXPECT_TRUE(isOn("/Levels/level2"));
  EXPECT_FALSE(GameConstants::isLevelComplete);
  EXPECT_EQ(store().getInt("cityUnlockedLevels", 0), 4);  // the unlock stays

  // The restarted scene opens with its own objective dialog, which has to be closed before play
  // goes on.
  closeDialog();
  manager().LevelComplete();
  // Unlike restartGame, this keeps the advanced level, so the next scene is level 4 with root
  // level3.
  manager().restartGameWithAd();
  frames(1);
  EXPECT_EQ(GameConstants::activeLevel, 4);
  EXPECT_TRUE(isOn("/Levels/level3"));

  // A restart after a fail replays the same level.
  manager().GameOver();
  manager().restartGame();
  frames(1);
  EXPECT_EQ(GameConstants::activeLevel, 4);
}

TEST_F(LevelEnd, NextLevelLoadsTheGameplaySceneWithTheAdvancedLevel) {
  startPlaying(2, 1, 1);
  manager().LevelComplete();
  // The panel is on in the old scene, so finding it off after the load shows that the scene was
  // built anew.
  at("/Panels/levelCompletePanel").setActive(true);
  // Despite its name, this reloads the gameplay scene. activeLevel is already 2, and the Zebra
  // text below belongs to Jungle level 2.
  manager().gotoLevelSelection();
  frames(1);
  EXPECT_EQ(scene().name(), "GamePlay");
  EXPECT_EQ(textAt("/HUD/animalScore", 0), "Zebra");
  EXPECT_FALSE(at("/Panels/levelCompletePanel").activeSelf());
}

// The count of completions lives in GameConstants and survives the scene loads between levels, so
// the panel comes at the third and sixth completion.
TEST_F(LevelEnd, TheRatePanelComesAtEveryThirdCompletionUnlessTheGameWasRated) {
  std::vector<bool> offered;
  for (int level = 1; level <= 6; ++level) {
    startPlaying(1, level, level);
    manager().LevelComplete();
    offered.push_back(at("/Panels/rateUsPanel").activeSelf());
  }
  EXPECT_EQ(offered, (std::vector<bool>{false, false, true, false, false, true}));

  manager().RateUs();
  EXPECT_FALSE(at("/Panels/rateUsPanel").activeSelf());
  EXPECT_EQ(store().getInt("rateUs", 0), 1);
  EXPECT_THAT(runtime().service<engine::AppServices>().openedAddresses(),
              ElementsAre("https://store.example.com/store/apps/details?id=com.kestrune.play"));

  offered.clear();
  // Three more completions make up a full round, which would bring the panel again had the stored
  // rateUs flag not been set.
  for (int round = 0; round < 3; ++round) {
    startPlaying(1, 1, 7);
    manager().LevelComplete();
    offered.push_back(at("/Panels/rateUsPanel").activeSelf());
  }
  EXPECT_EQ(offered, std::vector<bool>(3, false));
  EXPECT_EQ(GameConstants::rateUsCount, 0);
}

TEST_F(LevelEnd, PauseFreezesThePendingCompletionAndResumeCarriesOn) {
  startPlaying(1, 1);
  GameConstants::enemyBuilding = 1;
  frames(1);
  seconds(1.0);
  manager().pauseGame();
  EXPECT_EQ(runtime().clock().timeScale(), 0.0f);
  EXPECT_TRUE(at("/Panels/pausePanel").activeSelf());
  EXPECT_FALSE(at("/miniMapCanvas").activeSelf());
  EXPECT_FALSE(at("/Camera").getComponent<engine::AudioListener>()->isEnabled());
  EXPECT_THAT(serviceCalls(), ElementsAre("ad placement: showPauseInterstitial", "Interstitial Ad Not Ready..."));
  // With the time scale at 0 these ten seconds add nothing to the delay, which still stands at the
  // one second run before the pause.
  seconds(10.0);
  EXPECT_FALSE(completePanel());

  manager().resumeGame();
  EXPECT_FALSE(at("/Panels/pausePanel").activeSelf());
  EXPECT_TRUE(at("/miniMapCanvas").activeSelf());
  EXPECT_TRUE(at("/Camera").getComponent<engine::AudioListener>()->isEnabled());
  // 1.0 before the pause and 1.9 now make 2.9, just short of the delay; the next 0.15 carries it
  // to 3.05.
  seconds(1.9);
  EXPECT_FALSE(completePanel());
  seconds(0.15);
  EXPECT_TRUE(completePanel());
}

TEST_F(LevelEnd, PanelsSwapAndTheMenuButtonsLeaveWithTheClockRunning) {
  startPlaying(1, 2);
  manager().GameOver();
  manager().toggleConfirmPanel(true);
  EXPECT_FALSE(failPanel());
  EXPECT_TRUE(at("/Panels/confirmPanel").activeSelf());
  manager().toggleConfirmPanel(false);
  EXPECT_TRUE(failPanel());
  EXPECT_FALSE(at("/Panels/confirmPanel").activeSelf());

  // Stopped by hand, so that the running clock checked below has to come from the panel toggles.
  runtime().clock().setTimeScale(0.0f);
  manager().toggleComplatePanel(true);
  EXPECT_TRUE(completePanel());
  manager().toggleComplatePanel(false);
  EXPECT_FALSE(completePanel());
  EXPECT_EQ(runtime().clock().timeScale(), 1.0f);

  // Both ways to the menu start from a paused game. The time scale belongs to the runtime's clock
  // and not to the scene, so a leave that did not restore it would open the menu frozen.
  for (auto leave : {&GamePlayManager::toMainMenu, &GamePlayManager::toMainMenuWithAd}) {
    startPlaying(1, 2);
    manager().pauseGame();
    (manager().*leave)();
    frames(1);
    EXPECT_EQ(scene().name(), "MainMenu");
    EXPECT_EQ(runtime().clock().timeScale(), 1.0f);
  }
}

TEST_F(LevelEnd, Level8NeverCompletesAndOnlyFails) {
  startPlaying(1, 8, 8);
  // Every counter is well above the other levels' targets, and five seconds outlast the delay.
  // With no rule for level 8 nothing is scheduled, while the fail flag below still ends the level.
  Counters{9, 99, 9, 9, 99}.apply();
  seconds(5.0);
  EXPECT_EQ(pending("LevelComplete"), 0u);
  GameConstants::isLevelFail = true;
  frames(1);
  EXPECT_TRUE(failPanel());
}

}  // namespace
}  // namespace gameplay_tests
