// A relaunch of the game keeps the unlocked levels and nothing else.

#include "tests/game/fixtures/gameplay_fixture.h"

#include "game/state/game_constants.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

namespace gameplay_tests {
namespace {

engine::RuntimeOptions optionsOn(const std::filesystem::path& dataDir) {
  engine::RuntimeOptions options;
  options.dataDir = dataDir;
  options.contentDir = RAMPAGE_CONTENT_DIR;
  return options;
}

std::unique_ptr<engine::Runtime> launch(const std::filesystem::path& dataDir) {
  auto runtime = std::make_unique<engine::Runtime>(optionsOn(dataDir));
  auto scenes = std::make_unique<engine::SceneTable>();
  scenes->add("GamePlay", buildGameplayScene);
  runtime->setSceneSource(std::move(scenes));
  return runtime;
}

TEST(Relaunch, KeepsTheUnlockedLevelsAndStartsTheChoicesAtOne) {
  engine::Log::setConsoleThreshold(engine::LogLevel::Off);
  std::filesystem::path dir = std::filesystem::temp_directory_path() / ("relaunch_test_" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);

  // The first run, in a process of its own that ends without any clean-up, as a killed game
  // would: it completes Jungle level 7 with the third dinosaur.
  pid_t firstRun = fork();
  ASSERT_NE(firstRun, -1);
  if (firstRun == 0) {
    auto runtime = launch(dir);
    GameConstants::activeMode = 2;
    GameConstants::activeLevel = 7;
    GameConstants::activeCharacter = 3;
    runtime->loadScene("GamePlay");
    runtime->step();
    runtime->scene().findComponent<GamePlayManager>()->LevelComplete();
    _exit(GameConstants::activeLevel == 8 ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(firstRun, &status, 0), firstRun);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

  // This process is the relaunch.
  auto runtime = launch(dir);
  EXPECT_EQ(runtime->service<engine::ProgressStore>().getInt("jungleUnlockedLevels", 0), 8);
  runtime->loadScene("GamePlay");
  runtime->step();
  EXPECT_EQ(GameConstants::activeMode, 1);
  EXPECT_EQ(GameConstants::activeLevel, 1);
  EXPECT_EQ(GameConstants::activeCharacter, 1);
  EXPECT_TRUE(runtime->scene().tryFind("/Dinosaurs/dinosaur1")->activeSelf());
  EXPECT_TRUE(runtime->scene().tryFind("/cityENV")->activeSelf());

  runtime.reset();
  std::filesystem::remove_all(dir);
  GameConstants::resetToInitialValues();
}

}  // namespace
}  // namespace gameplay_tests
