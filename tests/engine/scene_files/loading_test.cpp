/*
 * Loads scenes in three ways: at once, over many frames in the background, and by stepping a
 * SceneBuild by hand. The first test follows one object that outlives its scene, the other two use
 * rowScene to make scenes large enough that building them has to be split up. They check what can
 * be seen between the steps as well as the finished scene.
 */
#include "tests/engine/scene_files/scene_files_game.h"
#include "tests/engine/scene_files/test_components.h"

#include <fmt/format.h>

namespace scene_files_test {
namespace {

// A row of `count` objects under /Field, each pointing at the next one (built after it).
std::string rowScene(int count) {
  std::string children;
  for (int i = 0; i < count; ++i) {
    // The last object has no next one and points back at the parent: with three objects o0 names
    // ../o1, o1 names ../o2 and o2 names /Field.
    std::string next = i + 1 < count ? fmt::format("../o{}", i + 1) : "/Field";
    children += fmt::format(
        R"({}{{"name": "o{}", "components": [{{"type": "FieldProbe", "fields": {{"count": {}, "target": "{}"}}}}]}})",
        i ? ",\n" : "", i, i, next);
  }
  return fmt::format(R"({{"objects": [{{"name": "Field", "children": [{}]}}]}})", children);
}

TEST_F(SceneFilesGame, SurvivorsStayAcrossLoadsAndLaterDuplicatesRemoveThemselves) {
  ASSERT_TRUE(runtime().loadScene("Menu")) << log.joined();
  frames(1);
  engine::SceneObject* music = scene().tryFind("/Music");  // moved to the root to survive
  ASSERT_NE(music, nullptr);
  EXPECT_TRUE(music->keptAcrossLoads());
  EXPECT_EQ(scene().tryFind("/Audio/Music"), nullptr);
  SoleSurvivor* survivor = music->getComponent<SoleSurvivor>();
  EXPECT_EQ(SoleSurvivor::instance.get(), survivor);
  EXPECT_EQ(survivor->labelSeenAtCreate, "menu music");  // fields are set before the scene goes live

  ASSERT_TRUE(runtime().loadScene("Other"));
  frames(1);
  // The same pointer shows that the object itself was carried over, not replaced by another of
  // that name.
  EXPECT_EQ(scene().tryFind("/Music"), music);
  EXPECT_EQ(scene().tryFind("/Title"), nullptr);
  EXPECT_NE(scene().tryFind("/Board"), nullptr);

  // Back to the scene that made it: its new copy finds the survivor and removes itself.
  for (const char* next : {"Menu", "Other", "Menu"}) {
    SCOPED_TRACE(next);
    ASSERT_TRUE(runtime().loadScene(next));
    frames(1);
    // The whole list is compared, so a second Music left behind fails as surely as a missing one.
    EXPECT_EQ(scene().findAllNamed("Music"), std::vector<engine::SceneObject*>{music});
    EXPECT_EQ(SoleSurvivor::instance.get(), survivor);
  }
  EXPECT_EQ(errors(), 0u) << log.joined();
}

TEST_F(SceneFilesGame, AsyncLoadShowsProgressThenWaitsForActivation) {
  ContentFolder content;
  content.write("scenes/Start.json", R"({"objects": [{"name": "Loading"}]})");
  content.write("scenes/Big.json", rowScene(1000));
  useContent(content.dir());
  ASSERT_TRUE(runtime().loadScene("Start"));

  std::shared_ptr<engine::SceneLoad> load = runtime().loadSceneAsync("Big");
  ASSERT_NE(load, nullptr);
  // Set before the first frame runs, so the load cannot replace the scene before the test has
  // watched it wait.
  load->allowActivation = false;
  std::vector<float> seen{load->progress()};
  // The frame limit turns a load that is stuck into a failed check instead of an endless loop.
  // Progress stops at 0.9 until activation is allowed.
  for (int frame = 0; frame < 500 && load->progress() < 0.9f; ++frame) {
    frames(1);
    EXPECT_GE(load->progress(), seen.back());
    seen.push_back(load->progress());
  }
  // The list starts with the value before the first frame, so more than 10 entries mean at least
  // 10 frames.
  EXPECT_GT(seen.size(), 10u) << "the build should take many frames";
  EXPECT_FLOAT_EQ(seen.back(), 0.9f);

  frames(5);  // ready, but not allowed to replace the scene yet
  EXPECT_FLOAT_EQ(load->progress(), 0.9f);
  EXPECT_FALSE(load->isDone());
  EXPECT_EQ(scene().name(), "Start");

  load->allowActivation = true;
  frames(1);
  EXPECT_TRUE(load->isDone());
  EXPECT_FALSE(load->failed());
  EXPECT_FLOAT_EQ(load->progress(), 1.0f);
  EXPECT_EQ(scene().name(), "Big");
  // The 1000 probes and the Field object that holds them.
  EXPECT_EQ(scene().objectCount(), 1001u);
}

TEST_F(SceneFilesGame, ManyObjectsBuildInSlicesAndResolveForwardReferences) {
  ContentFolder content;
  content.write("scenes/Row.json", rowScene(999));
  engine::SceneFiles source(content.dir());
  std::unique_ptr<engine::SceneBuild> build = source.startBuild(runtime(), "Row");
  ASSERT_NE(build, nullptr);

  // 1000 objects, each built and then given its fields: 2000 steps, 100 a call.
  int unfinishedCalls = 0;
  float last = build->progress();
  // advance() returns true on the call that finishes. 2000 steps at 100 a call take 20 calls, so
  // 19 of them return false.
  while (!build->advance(100)) {
    ++unfinishedCalls;
    EXPECT_GT(build->progress(), last);
    EXPECT_LT(build->progress(), 1.0f);
    last = build->progress();
  }
  EXPECT_EQ(unfinishedCalls, 19);
  EXPECT_EQ(build->error(), "");

  std::unique_ptr<engine::Scene> built = build->take();
  ASSERT_NE(built, nullptr);
  EXPECT_EQ(built->objectCount(), 1000u);
  EXPECT_FALSE(built->isLive());
  auto* first = built->tryFind("/Field/o0")->getComponent<FieldProbe>();
  // o1 did not exist yet when o0 was built, so this target can only be set once the objects are
  // there.
  EXPECT_EQ(first->target.get(), built->tryFind("/Field/o1"));
  auto* lastProbe = built->tryFind("/Field/o998")->getComponent<FieldProbe>();
  EXPECT_EQ(lastProbe->count, 998);
  EXPECT_EQ(lastProbe->target.get(), built->tryFind("/Field"));
}

}  // namespace
}  // namespace scene_files_test
