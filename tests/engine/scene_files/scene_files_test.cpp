/*
 * Loads scenes through the runtime from a SceneFiles source and checks the objects, field values
 * and references that come out. The fixture installs a source over the committed content before a
 * test body runs, and the last test swaps in a folder of its own. A load has to come first,
 * because scene(), tryFind and at look only at the current scene. Lookups that may give null are
 * asserted before they are dereferenced, so a missing object ends the test instead of crashing it.
 */
#include "engine/core/type_registry.h"
#include "tests/engine/scene_files/scene_files_game.h"
#include "tests/engine/scene_files/test_components.h"

#include <gmock/gmock.h>

namespace scene_files_test {
namespace {

using ::testing::ElementsAre;

TEST_F(SceneFilesGame, ScenesAreNamedByFileStemAndAnUnknownNameKeepsTheCurrentScene) {
  EXPECT_THAT(files->sceneNames(), ElementsAre("Dump", "Fields", "Menu", "Other", "Prefabs", "References"));
  ASSERT_TRUE(runtime().loadScene("Other"));
  ASSERT_NE(scene().tryFind("/Board"), nullptr);

  // "../scenes/Other" and "Other.json" would reach a real file if the name were pasted into a
  // path, so they show that only the bare stem counts as a name.
  for (const char* name : {"Missing", "car", "../prefabs/car", "../scenes/Other", "Other.json", ""}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(files->has(name));
    EXPECT_FALSE(runtime().loadScene(name));
    // Checked on each round, since a refused load must leave the earlier scene current.
    EXPECT_EQ(scene().name(), "Other");
  }
  EXPECT_TRUE(log.contains("no scene named \"Missing\""));
  EXPECT_NE(scene().tryFind("/Board"), nullptr);

  // A name that differs only in case finds its scene, which keeps the file's own name.
  ASSERT_TRUE(runtime().loadScene("fields"));
  EXPECT_EQ(scene().name(), "Fields");
}

TEST_F(SceneFilesGame, FieldsOfEveryTypeAndObjectPropertiesAreSet) {
  ASSERT_TRUE(runtime().loadScene("Fields")) << log.joined();
  engine::SceneObject* probeObject = scene().tryFind("/Probe");
  ASSERT_NE(probeObject, nullptr);
  EXPECT_EQ(probeObject->tag(), "Player");
  const engine::Transform& t = probeObject->transform();
  EXPECT_EQ(t.localPosition(), glm::vec3(1, 2, 3));
  EXPECT_EQ(t.localScale(), glm::vec3(2, 2, 2));
  EXPECT_NEAR(t.localEulerDegrees().y, 90.0f, 1e-3f);
  engine::SceneObject* hidden = scene().tryFind("/Probe/Hidden");
  ASSERT_NE(hidden, nullptr);
  EXPECT_FALSE(hidden->activeSelf());
  ASSERT_NE(at<Spinner>("/Probe"), nullptr);
  EXPECT_FALSE(at<Spinner>("/Probe")->isEnabled());

  FieldProbe* probe = at<FieldProbe>("/Probe");
  ASSERT_NE(probe, nullptr);
  EXPECT_TRUE(probe->flag);
  EXPECT_EQ(probe->count, 7);
  EXPECT_FLOAT_EQ(probe->speed, 2.5f);
  EXPECT_EQ(probe->label, "seven");
  EXPECT_EQ(probe->size, glm::vec2(1, 2));
  EXPECT_EQ(probe->offset, glm::vec3(1, 2, 3));
  // 0.5 and 0.25 have exact binary forms, so these floats can be compared without a tolerance.
  EXPECT_EQ(probe->color, glm::vec4(0.5f, 0.25f, 1, 1));
  // The target is an inactive child and the peer is the probe itself, so neither inactivity nor
  // self-reference may stop a handle from resolving.
  EXPECT_EQ(probe->target.get(), hidden);
  EXPECT_EQ(probe->peer.get(), probe);
  EXPECT_THAT(probe->counts, ElementsAre(1, 2, 3));
  EXPECT_THAT(probe->weights, ElementsAre(0.5f, 1.5f));
  EXPECT_THAT(probe->words, ElementsAre("a", "b"));
  EXPECT_THAT(probe->points, ElementsAre(glm::vec3(0), glm::vec3(1)));
  ASSERT_EQ(probe->targets.size(), 2u);
  EXPECT_EQ(probe->targets[0].get(), hidden);
  EXPECT_EQ(probe->targets[1].get(), probeObject);
  ASSERT_EQ(probe->peers.size(), 1u);
  EXPECT_EQ(probe->peers[0].get(), probe);
  // A handle loaded from a file names its field when it is found empty.
  EXPECT_STREQ(probe->target.label(), "FieldProbe.target");
}

TEST_F(SceneFilesGame, ReferencesResolveByAbsoluteAndRelativePathToObjectsAndComponents) {
  ASSERT_TRUE(runtime().loadScene("References")) << log.joined();
  engine::SceneObject* world = scene().tryFind("/World");
  engine::SceneObject* a = scene().tryFind("/World/A");
  engine::SceneObject* child = scene().tryFind("/World/A/Child");
  engine::SceneObject* b = scene().tryFind("/World/B");
  engine::SceneObject* deep = scene().tryFind("/World/B/Deep");
  FieldProbe* probeA = at<FieldProbe>("/World/A");
  FieldProbe* probeB = at<FieldProbe>("/World/B");
  FieldProbe* probeChild = at<FieldProbe>("/World/A/Child");
  ASSERT_TRUE(world && a && child && b && deep && probeA && probeB && probeChild);

  EXPECT_EQ(probeA->target.get(), b);  // absolute, to an object built after A
  EXPECT_EQ(probeA->peer.get(), probeB);
  // Raw pointers let one ElementsAre check both the identity and the order of the four targets.
  std::vector<engine::SceneObject*> targets;
  for (const auto& handle : probeA->targets) targets.push_back(handle.get());
  EXPECT_THAT(targets, ElementsAre(a, child, deep, world));
  ASSERT_EQ(probeA->peers.size(), 2u);
  EXPECT_EQ(probeA->peers[0].get(), probeB);
  EXPECT_EQ(probeA->peers[1].get(), probeChild);
  EXPECT_EQ(probeChild->target.get(), a);
  EXPECT_FALSE(probeChild->peer);  // null leaves the reference empty
  EXPECT_EQ(probeB->target.get(), deep);
  EXPECT_EQ(probeB->peer.get(), probeChild);
}

TEST_F(SceneFilesGame, ReloadReadsTheFileAgain) {
  ContentFolder content;
  content.write("scenes/Level.json", R"({"objects": [{"name": "Before"}]})");
  useContent(content.dir());
  ASSERT_TRUE(runtime().loadScene("Level"));
  // Overwrites the file behind the loaded scene. A source that kept the first parse would still
  // build "Before" on reload.
  content.write("scenes/Level.json", R"({"objects": [{"name": "After"}]})");
  runtime().reloadScene();
  EXPECT_EQ(scene().tryFind("/Before"), nullptr);
  EXPECT_NE(scene().tryFind("/After"), nullptr);
}

}  // namespace
}  // namespace scene_files_test
