// World poses are kept between reads: any change to an object or one of its ancestors, or a
// new parent, must show in the world values of the object and everything below it.

#include "engine/core/scene.h"
#include "tests/support/test_game.h"

#include <glm/gtc/matrix_transform.hpp>

#include <functional>

namespace {

using engine::SceneObject;

/// The world matrix worked out afresh from the local values, walking up the parents.
glm::mat4 freshWorld(const SceneObject& o) {
  glm::mat4 local = o.transform().localMatrix();
  return o.parent() ? freshWorld(*o.parent()) * local : local;
}

glm::quat freshRotation(const SceneObject& o) {
  glm::quat local = o.transform().localRotation();
  return o.parent() ? freshRotation(*o.parent()) * local : local;
}

void expectNear(glm::vec3 a, glm::vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

class WorldPoseTest : public testing_support::TestGame {
 public:
  WorldPoseTest() {
    top.transform().setLocalPosition({1, 2, 3});
    middle.transform().setLocalEulerDegrees({0, 30, 0});
    middle.transform().setLocalScale({2, 2, 2});
    leaf.transform().setLocalPosition({0, 0, 1});
    other.transform().setLocalPosition({-5, 0, 0});
  }

  /// Reads every world value of the leaf, so that all of them are kept.
  void readAll() {
    leaf.transform().position();
    leaf.transform().rotation();
    leaf.transform().lossyScale();
    leaf.transform().worldMatrix();
    leaf.transform().worldVersion();
  }

  SceneObject& top = object("top");
  SceneObject& middle = object("middle", &top);
  SceneObject& leaf = object("leaf", &middle);
  SceneObject& other = object("other");
};

TEST_F(WorldPoseTest, EveryChangeAboveOrOnTheObjectShowsInItsWorldValues) {
  struct Case {
    const char* change;
    std::function<void(WorldPoseTest&)> apply;
  };
  const Case cases[] = {
      {"top moves",
       [](WorldPoseTest& t) {
         t.top.transform().setLocalPosition({4, 0, 0});
       }},
      {"top turns",
       [](WorldPoseTest& t) { t.top.transform().setLocalRotation(glm::angleAxis(1.0f, glm::vec3(1, 0, 0))); }},
      {"top grows",
       [](WorldPoseTest& t) {
         t.top.transform().setLocalScale({1, 3, 1});
       }},
      {"middle is placed in the world",
       [](WorldPoseTest& t) {
         t.middle.transform().setPosition({7, 7, 7});
       }},
      {"middle is turned in the world",
       [](WorldPoseTest& t) {
         t.middle.transform().setEulerDegrees({10, 0, 0});
       }},
      {"middle turns about itself",
       [](WorldPoseTest& t) {
         t.middle.transform().rotateLocal({0, 45, 0});
       }},
      {"middle looks elsewhere",
       [](WorldPoseTest& t) {
         t.middle.transform().lookAt({0, 0, -10});
       }},
      {"middle moves and looks elsewhere in one change",
       [](WorldPoseTest& t) {
         t.middle.transform().setPositionAndLookAt({2, 0, 2}, {0, 1, -10});
       }},
      {"middle's euler angles are set",
       [](WorldPoseTest& t) {
         t.middle.transform().setLocalEulerDegrees({0, 0, 20});
       }},
      {"the leaf moves",
       [](WorldPoseTest& t) {
         t.leaf.transform().translate({0, 1, 0});
       }},
      {"middle gets another parent", [](WorldPoseTest& t) { t.middle.setParent(&t.other, false); }},
      {"middle goes to the root", [](WorldPoseTest& t) { t.middle.setParent(nullptr, false); }},
      {"the leaf gets another parent", [](WorldPoseTest& t) { t.leaf.setParent(&t.other, false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    readAll();
    const std::uint64_t before = leaf.transform().worldVersion();
    c.apply(*this);
    EXPECT_NE(leaf.transform().worldVersion(), before);
    const glm::mat4 world = freshWorld(leaf);
    expectNear(leaf.transform().position(), glm::vec3(world[3]));
    expectNear(leaf.transform().transformPoint({1, 0, 0}), glm::vec3(world * glm::vec4(1, 0, 0, 1)));
    expectNear(leaf.transform().inverseTransformPoint(glm::vec3(world[3])), glm::vec3(0.0f));
    const glm::quat rotation = freshRotation(leaf);
    EXPECT_NEAR(std::abs(glm::dot(leaf.transform().rotation(), rotation)), 1.0f, 1e-5f);
    for (int column = 0; column < 4; ++column) expectNear(leaf.transform().worldMatrix()[column], world[column]);
  }
}

TEST_F(WorldPoseTest, AVersionReadWithoutAnyWorldValueStillChangesWithTheAncestors) {
  SceneObject& fresh = object("fresh", &leaf);
  const std::uint64_t before = fresh.transform().worldVersion();
  top.transform().setLocalPosition({0, 9, 0});
  EXPECT_NE(fresh.transform().worldVersion(), before);
  expectNear(fresh.transform().position(), glm::vec3(freshWorld(fresh)[3]));
}

// A follower moves and turns in one change: it must end up exactly where the two changes put
// it, or moving things would drift from where they were before.
TEST_F(WorldPoseTest, MovingAndTurningInOneChangeGivesTheTwoChangesPoseToTheBit) {
  SceneObject& once = object("once", &middle);
  SceneObject& twice = object("twice", &middle);
  struct Case {
    glm::vec3 position, target;
  };
  const Case cases[] = {{{3, 1, -2}, {4, 1, 5}},
                        {{-0.3f, 7, 0.1f}, {-0.3f, 7, 0.2f}},
                        {{10, 0, 10}, {10, 30, 10}},  // straight up: another up is taken
                        {{1, 2, 3}, {1, 2, 3}},       // no direction: moved, not turned
                        {{0.5f, 0.5f, 0.5f}, {-9, -9, 2}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.position.x << " " << c.position.y << " " << c.position.z);
    twice.transform().setPosition(c.position);
    twice.transform().lookAt(c.target);
    once.transform().setPositionAndLookAt(c.position, c.target);
    EXPECT_EQ(once.transform().localPosition(), twice.transform().localPosition());
    EXPECT_EQ(once.transform().localRotation(), twice.transform().localRotation());
  }
}

// Levelling code keeps only the heading: it must be the yaw the full conversion gives, to the
// bit, or levelled vehicles would drift from where the same rotation puts them elsewhere.
TEST(EulerDegreesTest, TheYawAloneIsTheFullConversionsYawToTheBit) {
  const glm::vec3 rotations[] = {{0, 0, 0},       {0, 90, 0},         {0, 180, 0},    {0, 270, 0},
                                 {0, -45, 0},     {10, 33, -7},       {-80, 200, 15}, {89.9f, 12, 170},
                                 {5, 359.99f, 0}, {0.001f, 1e-3f, 0}, {45, 135, 90}};
  for (glm::vec3 degrees : rotations) {
    glm::quat q = engine::eulerDegreesToQuat(degrees);
    SCOPED_TRACE(testing::Message() << degrees.x << " " << degrees.y << " " << degrees.z);
    EXPECT_EQ(engine::quatToYawDegrees(q), engine::quatToEulerDegrees(q).y);
    EXPECT_EQ(engine::quatToYawDegrees(-q), engine::quatToEulerDegrees(-q).y) << "the same rotation, negated";
  }
}

}  // namespace
