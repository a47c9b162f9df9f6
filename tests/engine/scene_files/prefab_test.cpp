#include "tests/engine/scene_files/scene_files_game.h"
#include "tests/engine/scene_files/test_components.h"

namespace scene_files_test {
namespace {

TEST_F(SceneFilesGame, PrefabInstancesTakeOverridesAndPointAtTheirOwnParts) {
  ASSERT_TRUE(runtime().loadScene("Prefabs")) << log.joined();
  engine::SceneObject* car1 = scene().tryFind("/Traffic/car1");
  engine::SceneObject* car2 = scene().tryFind("/Traffic/car2");
  engine::SceneObject* truck = scene().tryFind("/Traffic/truck");
  ASSERT_TRUE(car1 && car2 && truck);

  // The instance's own properties, and the prefab's where it says nothing.
  EXPECT_EQ(car1->tag(), "car");
  EXPECT_EQ(car1->transform().localPosition(), glm::vec3(0, 0, 5));
  EXPECT_FALSE(car2->activeSelf());
  EXPECT_EQ(scene().tryFind("/Traffic/car1/Body/Wheel")->transform().localPosition(), glm::vec3(1, 0, 0));

  // Field overrides on the root and below it; the other instance keeps the prefab's values.
  EXPECT_FLOAT_EQ(at<FieldProbe>("/Traffic/car1")->speed, 4.0f);
  EXPECT_FLOAT_EQ(at<FieldProbe>("/Traffic/car2")->speed, 1.0f);
  EXPECT_FLOAT_EQ(at<Spinner>("/Traffic/car1/Body/Wheel")->rate, 2.0f);
  EXPECT_FLOAT_EQ(at<Spinner>("/Traffic/car2/Body/Wheel")->rate, 1.0f);

  // References inside the prefab reach each instance's own parts, "~" its root.
  for (const char* car : {"/Traffic/car1", "/Traffic/car2", "/Traffic/truck"}) {
    SCOPED_TRACE(car);
    std::string root = car;
    EXPECT_EQ(at<FieldProbe>(root)->target.get(), scene().tryFind(root + "/Body/Wheel"));
    EXPECT_EQ(at<FieldProbe>(root)->peer.get(), at<FieldProbe>(root + "/Body"));
    EXPECT_EQ(at<Spinner>(root + "/Body/Wheel")->pivot.get(), scene().tryFind(root + "/Body/Wheel"));
  }
  EXPECT_EQ(at<FieldProbe>("/Traffic/car1/Body")->target.get(), car1);
  EXPECT_EQ(at<FieldProbe>("/Traffic/car2/Body")->target.get(), car1);  // overridden with a path of the scene

  // Extra components and children of an instance; their "~" is the instance's root.
  EXPECT_EQ(at<Spinner>("/Traffic/car2")->pivot.get(), scene().tryFind("/Traffic/car2/Body"));
  EXPECT_EQ(at<FieldProbe>("/Traffic/car2/Driver")->target.get(), scene().tryFind("/Traffic/car2/Body/Wheel"));
  EXPECT_EQ(at<Spinner>("/Traffic/car1"), nullptr);

  // A prefab built on another prefab: its own name, tag and overrides over the car's.
  EXPECT_EQ(truck->tag(), "truck");
  EXPECT_EQ(at<FieldProbe>("/Traffic/truck")->label, "truck");
  EXPECT_EQ(at<FieldProbe>("/Traffic/car1")->label, "car");
  EXPECT_FLOAT_EQ(at<Spinner>("/Traffic/truck/Body/Wheel")->rate, 3.0f);

  // A prefab from a sub-folder, with no name of its own, is named after its file.
  engine::SceneObject* barrel = scene().tryFind("/Traffic/barrel");
  ASSERT_NE(barrel, nullptr);
  EXPECT_EQ(barrel->tag(), "barrel");
}

}  // namespace
}  // namespace scene_files_test
